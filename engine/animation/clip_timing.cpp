/*
 * Works out what lies between two points of a clip's play: the position in seconds, the events
 * passed and the root motion. Progress is counted in passes, so 1.5 is halfway through the second
 * one. SendEvents then delivers collected events to the nearest object that has the method.
 */
#include "engine/animation/clip_timing.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/method_call.h"

namespace engine {

float SecondsInto(const Clip& clip, Wrap wrap, float passes) {
  // With a length of 2, 1.25 passes give 0.5 seconds when looping, 1.5 in ping-pong and 2 for the
  // other wraps.
  if (wrap == Wrap::Loop) return Repeat(passes, 1) * clip.Length();
  if (wrap == Wrap::PingPong) return PingPong(passes, 1) * clip.Length();
  return Clamp01(passes) * clip.Length();
}

void ClipStride::CollectEvents(std::vector<ClipEvent>& events) const {
  if (clip.Events().empty()) return;
  const bool forwards = to >= from;
  const bool repeats = Repeats(wrap);
  const int startPass = repeats ? FloorToInt(from) : 0;
  // One pass earlier is needed for an event at the clip's end: going back from 1.2 to 1.0, it lies
  // at 1.0 but belongs to pass 0.
  const int firstPass = repeats ? FloorToInt(std::min(from, to)) - 1 : 0;
  const int lastPass = repeats ? FloorToInt(std::max(from, to)) : 0;

  std::vector<std::pair<float, const ClipEvent*>> met;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    // A negative odd pass leaves -1, so the test is against 0 and not 1.
    const bool returning = wrap == Wrap::PingPong && pass % 2 != 0;
    for (const ClipEvent& event : clip.Events()) {
      const float share = InverseLerp(0, clip.Length(), event.time);
      if (returning && (share == 0 || share == 1)) continue;  // A turning point is met once, not twice.
      const float at = pass + (returning ? 1 - share : share);
      // The start is left out and the end counted in, so an event where two strides meet is sent
      // once.
      const bool passed = forwards ? from < at && at <= to : to <= at && at < from;
      // The first stride also takes an event right at its start. The test of the pass keeps out
      // the end event of the pass before, which lies at the same point.
      if (passed || (isFirst && at == from && pass == startPass)) met.emplace_back(std::abs(at - from), &event);
    }
  }
  std::ranges::stable_sort(met, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [distance, event] : met) events.push_back(*event);
}

RootMotion ClipStride::Motion() const {
  const ClipTracks& tracks = clip.Tracks();
  if (!tracks.motion && !tracks.heading) return {};
  if (wrap != Wrap::Loop) return tracks.MotionBetween(SecondsInto(clip, wrap, from), SecondsInto(clip, wrap, to));
  RootMotion total;
  for (int pass = FloorToInt(std::min(from, to)); pass <= FloorToInt(std::max(from, to)); ++pass) {
    // Cuts the stride at the pass borders: with a length of 2, going from 0.75 to 1.25 adds 1.5 to
    // 2 seconds and then 0 to 0.5, where a single span would run backwards.
    const auto seconds = [&](float passes) { return Clamp01(passes - pass) * clip.Length(); };
    const RootMotion part = tracks.MotionBetween(seconds(from), seconds(to));
    total = {total.offset + part.offset, total.degrees + part.degrees};
  }
  return total;
}

Ref<SceneObject> ReceiverOf(const ClipEvent& event, SceneObject& player) {
  Ref<SceneObject> receiver = &player;
  while (receiver && !HasMethod(*receiver, event.method)) receiver = receiver->Parent();
  return receiver;
}

void SendEvents(const std::vector<ClipEvent>& events, SceneObject& player) {
  for (const ClipEvent& event : events) {
    // Asked before each event, since the receiver of an earlier one may have destroyed the player.
    if (!player.IsAlive()) return;
    if (const Ref<SceneObject> receiver = ReceiverOf(event, player)) {
      Guarded(receiver.Get(), [&] { receiver->Send(event.method, event.argument); });
    } else if (!event.optional) {
      LogError("{}: nothing receives the clip event '{}'", player.Path(), event.method);
    }
  }
}

}  // namespace engine
