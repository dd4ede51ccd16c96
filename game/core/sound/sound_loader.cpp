/*
 * Loads sounds from the sound folder; LoadAsync runs the same Load inside a coroutine, which waits
 * a frame first unless the sound is kept already.
 */
#include "game/core/sound/sound_loader.h"

#include "engine/asset/resources.h"
#include "engine/base/log.h"
#include "game/core/tasks/coroutine_hosts.h"

namespace Qel::Sound {

using Loader::ResCacheMode;

bool SoundLoader::IsKept(const std::string& name, ResCacheMode mode) const {
  return IsSet(mode, ResCacheMode::Cache) && container.contains(name);
}

SoundLoader::Clip SoundLoader::Load(const std::string& name, ResCacheMode mode) {
  if (IsKept(name, mode)) return container[name];
  const Clip clip = engine::Resources::Load<engine::Sound>(fmt::format("{}/{}", SoundFolder, name));
  if (!clip && !name.empty()) engine::LogWarning("There is no sound \"{}\"", name);
  // A missing sound is stored too, as an empty clip, so later requests with Cache skip both the
  // search and the warning.
  if (IsSet(mode, ResCacheMode::Cache)) container[name] = clip;
  return clip;
}

void SoundLoader::LoadAsync(std::string_view name, ResCacheMode mode, Loaded jobdone) {
  // The name is copied into a string, because the routine can go on after the caller's text is
  // gone.
  CoroutineProvider::Instance().Start(LoadAcrossFrames(std::string(name), mode, std::move(jobdone)));
}

engine::Routine SoundLoader::LoadAcrossFrames(std::string name, ResCacheMode mode, Loaded jobdone) {
  if (!IsKept(name, mode)) co_await engine::NextFrame();
  if (const Clip clip = Load(name, mode)) jobdone(clip, clip->path);
}

}  // namespace Qel::Sound
