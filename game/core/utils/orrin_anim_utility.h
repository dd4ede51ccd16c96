#pragma once

#include <map>
#include <string>

#include "engine/animation/clip_player.h"

/// Operations on a clip player that may be missing, or may lack the clip.
class OrrinAnimUtility {
 public:
  using Player = const engine::Ref<engine::ClipPlayer>&;

  static bool HasClip(Player anim, std::string_view name) { return anim && anim->Has(name); }
  static void SetWrapMode(Player anim, std::string_view name, engine::Wrap mode);
  static void SetSpeed(Player anim, std::string_view name, float speed);

  /// Speeds are remembered by clip name alone, across all players.
  static void SafePause(Player anim);
  static void SafeResume(Player anim) { SafeResumeWithRemain(anim); }
  /// Gives the seconds that are left of the last clip that it resumed.
  static float SafeResumeWithRemain(Player anim);

  /// Plays that clip, or else the default one, and gives its length.
  static float SafePlay(Player anim, std::string_view name = {});
  /// The first clip's name, or empty.
  static std::string SafeFirst(Player anim);
  static void SafeStop(Player anim);

  /// Shows the clip's first frame at once, and plays it from there.
  static void ResetPlay(Player anim, std::string_view name);
  /// Shows the first frame of that clip, or of the default one, and stands still.
  static void Reset(Player anim, std::string_view name);
  static void Reset(Player anim);

 private:
  static inline std::map<std::string, float> Status;
};
