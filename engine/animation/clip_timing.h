#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/clip_tracks.h"

namespace engine {

inline bool Repeats(Wrap wrap) { return wrap == Wrap::Loop || wrap == Wrap::PingPong; }

/// The moment that a clip shows after that many passes.
float SecondsInto(const Clip& clip, Wrap wrap, float passes);

/// One frame's progress through a clip, counted in passes. It may run backwards.
struct ClipStride {
  /// Appends the events in the order in which they are met.
  void CollectEvents(std::vector<ClipEvent>& events) const;
  RootMotion Motion() const;

  const Clip& clip;
  Wrap wrap;
  float from, to;
  /// Whether an event right at `from` is still to come.
  bool isFirst;
};

/// Empty when no component at or above `player` has the event's method.
Ref<SceneObject> ReceiverOf(const ClipEvent& event, SceneObject& player);
/// Stops early if an event destroys the player.
void SendEvents(const std::vector<ClipEvent>& events, SceneObject& player);

}  // namespace engine
