/*
 * Guards calls on a clip player against a missing player or clip, and adds pausing and rewinding.
 * Pause and resume work together through the shared `Status` map, where pausing files each clip's
 * speed under its name and resuming looks it up again. The reset functions build on each other,
 * down to the one that samples a named clip at time 0.
 */
#include "game/core/utils/orrin_anim_utility.h"

void OrrinAnimUtility::SetWrapMode(Player anim, std::string_view name, engine::Wrap mode) {
  if (HasClip(anim, name)) anim->PlaybackOf(name).wrap = mode;
}

void OrrinAnimUtility::SetSpeed(Player anim, std::string_view name, float speed) {
  if (HasClip(anim, name)) anim->PlaybackOf(name).speed = speed;
}

void OrrinAnimUtility::SafePause(Player anim) {
  if (!anim) return;
  for (engine::Playback& playback : anim->Playbacks()) Status[playback.name] = std::exchange(playback.speed, 0);
}

float OrrinAnimUtility::SafeResumeWithRemain(Player anim) {
  if (!anim) return 0;
  float remaining = 0;
  for (engine::Playback& playback : anim->Playbacks()) {
    const auto paused = Status.find(playback.name);
    // A clip whose name was never paused keeps its present speed and does not affect the result.
    if (paused == Status.end()) continue;
    playback.speed = paused->second;
    // Each resumed clip overwrites the last figure: one of 2 seconds that was paused at 0.5 gives
    // 1.5.
    remaining = playback.Length() - playback.time;
  }
  return remaining;
}

float OrrinAnimUtility::SafePlay(Player anim, std::string_view name) {
  if (!anim) return 0;
  return anim->Has(name) ? anim->Play(name) : anim->Play();
}

std::string OrrinAnimUtility::SafeFirst(Player anim) {
  return anim && !anim->Playbacks().empty() ? anim->Playbacks().front().name : "";
}

void OrrinAnimUtility::SafeStop(Player anim) {
  if (anim) anim->Stop();
}

void OrrinAnimUtility::ResetPlay(Player anim, std::string_view name) {
  if (!HasClip(anim, name)) return;
  Reset(anim, name);
  anim->Play(name);
}

void OrrinAnimUtility::Reset(Player anim, std::string_view name) {
  if (!HasClip(anim, name)) return;
  anim->Stop();
  anim->Sample(name, 0);
}

void OrrinAnimUtility::Reset(Player anim) {
  SafeStop(anim);
  // Without a default clip the player is only stopped, and no pose is sampled.
  if (anim && anim->Default()) Reset(anim, anim->Default()->name);
}
