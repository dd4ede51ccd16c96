#pragma once

#include <deque>
#include <initializer_list>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

class Pose;

/// One of a player's clips and how far it has got. Speed and wrap last from one play to the next.
class Playback {
 public:
  float Length() const { return clip ? clip->Length() : 0; }
  float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
  void SetNormalizedTime(float fraction) { time = fraction * Length(); }
  bool IsPlaying() const { return playing; }

  std::string name;
  Asset<Clip> clip;
  /// In seconds. It keeps growing while the clip loops, and returns to 0 when the clip stops.
  float time = 0;
  /// 0 holds the clip still, and a negative speed runs it backwards.
  float speed = 1;
  Wrap wrap = Wrap::Once;

 private:
  friend class ClipPlayer;

  bool playing = false;
  bool justStarted = false;
  float weight = 0;
  /// Change of weight per second.
  float fadeRate = 0;
};

/// Plays named clips on its object and that object's descendants, one at a time or fading from one to the next.
/// Naming a clip that it lacks logs an error, so ask `Has` first where a clip is optional.
/// Deactivating the object stops it.
class ClipPlayer : public Component {
 public:
  ClipPlayer();
  ~ClipPlayer() override;

  /// Stops the other clips and plays this one from its `time`, so one that is already playing just goes on. A clip
  /// with a negative speed that stands at 0 starts from its end. Returns the clip's length; 0 when there is none.
  float Play(std::string_view name);
  /// The default clip; nothing happens without one.
  float Play();
  /// Rewinds the clip and plays it.
  float Restart(std::string_view name);
  float CrossFade(std::string_view name, float seconds = 0.3f);
  /// Stopping rewinds, and leaves the objects as they are.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  /// Poses the objects now, as the playing clips stand.
  void Sample();
  /// Poses the objects as one clip has them at that time, without playing it.
  void Sample(std::string_view name, float seconds);

  bool IsPlaying() const;
  /// False, and no error, for an unknown name.
  bool IsPlaying(std::string_view name) const;
  bool Has(std::string_view name) const;
  float Length(std::string_view name);
  /// For an unknown name: a playback without a clip, which affects nothing.
  Playback& PlaybackOf(std::string_view name);
  /// In authored order.
  std::deque<Playback>& Playbacks() { return playbacks; }
  /// The one named `defaultClip`, or else the first authored one; null when there is none.
  Playback* Default();

  /// Replaces the clip of that name, if there is one. The name may be empty.
  void AddClip(Asset<Clip> clip, std::string name);
  void RemoveClip(std::string_view name);

  /// For the `Verify` of a component that will ask for these clips: throws `ContentError` on a missing one.
  void Require(std::initializer_list<std::string_view> names) const;
  void Verify() override;

  /// Moves on by that many seconds and poses the objects. Every frame does this.
  void Advance(float seconds);
  /// Poses the objects if a clip was started after this frame's `Advance`, so that they are never drawn unposed.
  void CatchUp();

  std::string defaultClip;
  /// Plays the default clip whenever the player is enabled.
  bool autoPlay = false;
  bool unscaledTime = false;

 protected:
  void OnBound() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(ClipPlayer, clips, defaultClip, autoPlay, unscaledTime);

  static Playback MakePlayback(std::string name, Asset<Clip> clip);
  Playback* Find(std::string_view name);
  Playback* FindOrReport(std::string_view name);
  Pose& PreparedPose();
  void Begin(Playback& playback);
  static void End(Playback& playback);
  /// Returns whether the clip has run out.
  static bool Step(Playback& playback, float seconds, std::vector<ClipEvent>& passed);

  /// False only while no clip plays, which `Begin` alone changes: a player that plays nothing passes its playbacks by.
  bool mayPlay = false;
  ClipSet clips;
  std::deque<Playback> playbacks;
  Playback missing;
  std::unique_ptr<Pose> pose;
  bool startedSinceSample = false;
};

}  // namespace engine
