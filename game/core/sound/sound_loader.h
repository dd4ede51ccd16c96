#pragma once

#include <map>
#include <string>

#include "engine/audio/sound.h"
#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "game/core/loading/res_cache_mode.h"
#include "game/core/singleton.h"

namespace Qel::Sound {

/// Finds sounds by name, and keeps those that are asked for with `Cache`.
class SoundLoader : public Singleton<SoundLoader> {
 public:
  using Clip = engine::Asset<engine::Sound>;
  /// Gets the sound and its path.
  using Loaded = engine::Action<Clip, std::string>;

  static constexpr std::string_view SoundFolder = "Sound";

  /// Empty when there is no such sound.
  Clip Load(const std::string& name, Loader::ResCacheMode mode);
  /// Calls back inside this call for a kept sound, in the next frame for another, and never for a missing one.
  void LoadAsync(std::string_view name, Loader::ResCacheMode mode, Loaded jobdone);

 private:
  bool IsKept(const std::string& name, Loader::ResCacheMode mode) const;
  engine::Routine LoadAcrossFrames(std::string name, Loader::ResCacheMode mode, Loaded jobdone);

  std::map<std::string, Clip> container;
};

}  // namespace Qel::Sound
