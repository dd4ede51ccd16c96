/*
 * Turns requests by name into calls on the channels of SoundEngine. A request to play first passes
 * the mute check, then SoundLoader finds the clip, and a callback puts it on the channels of a
 * mask. Stopping a channel by number, stopping everything and asking what is playing go straight
 * to the engine, whatever the mute setting.
 */
#include "game/core/sound/sound_manager.h"

#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_engine.h"
#include "game/core/sound/sound_loader.h"

namespace Qel::Sound {
namespace {

using Clip = SoundEngine::Clip;
using Loader::ResCacheMode;

// The callback holds its own copy of `use`, since it may run a frame after this function has
// returned. It is not called for a missing sound, so `use` can rely on having a clip.
template <class Use>
void WithClip(std::string_view name, ResCacheMode mode, Use use) {
  SoundLoader::Instance().LoadAsync(
      name, mode, {nullptr, [use](const Clip& clip, const std::string&) { use(SoundEngine::Instance(), clip); }});
}

}  // namespace

MuteType SoundManager::muteType() const { return MuteTypeCls::FromStored(Data::PlayerProxy::Instance().MuteType()); }

void SoundManager::Play(std::string_view name, MuteType musk, bool loop, float vol) {
  constexpr float kBeeVolume = 0.1f;
  if (!Allows(musk)) return;
  if (name == "bee_flying") vol = kBeeVolume;
  WithClip(name, ResCacheMode::Cache, [=](SoundEngine& channels, const Clip& clip) {
    // An effect needs an idle channel from 1 to 7, as 254 is 11111110 in binary. Other kinds take
    // over channel 0, even while it is playing.
    if (MuteTypeCls::check(musk, MuteType::SoundEff)) {
      channels.PlayClip(clip, AUDIO_FX_MUSK, loop, vol);
    } else {
      channels.PlayClipForce(clip, AUDIO_BGM_MUSK, loop, vol);
    }
  });
}

void SoundManager::PlayBGM(std::string_view bgmName, bool loop) {
  if (!Allows(MuteType::BG)) return;
  // Without Cache the music stays out of the loader's map, and so it starts a frame late every
  // time.
  WithClip(bgmName, ResCacheMode::No_Cache,
           [=](SoundEngine& channels, const Clip& clip) { channels.PlayClipForce(clip, AUDIO_BGM_MUSK, loop, 1); });
}

void SoundManager::PlayClip(Clip c, bool loop, MuteType flag) {
  if (Allows(flag)) SoundEngine::Instance().PlayClip(std::move(c), loop);
}

bool SoundManager::IsPlaying(std::string_view name, MuteType musk) const {
  // A value other than these two gives an empty mask, which covers no channel.
  const int mask = musk == MuteType::SoundEff ? AUDIO_FX_MUSK : musk == MuteType::BG ? AUDIO_BGM_MUSK : 0;
  return SoundEngine::Instance().IsPlaying(name, mask);
}

void SoundManager::Stop(std::string_view name, MuteType musk) {
  if (Allows(musk)) SoundEngine::Instance().Stop(name);
}

void SoundManager::Stop(int layer) { SoundEngine::Instance().StopChannel(layer); }

void SoundManager::StopClip(std::string_view name, MuteType musk) {
  if (!Allows(musk)) return;
  WithClip(name, ResCacheMode::No_Cache, [](SoundEngine& channels, const Clip& clip) { channels.StopClip(clip); });
}

// A mask of 0 spares no channel.
void SoundManager::StopAll() { SoundEngine::Instance().StopAllExcept(0); }

void SoundManager::FadeOutSound(int layer, float fade) {
  if (layer < 0 || layer >= SoundEngine::AUDIO_SOURCE_MAX_COUNT || !IsSoundOn()) return;
  SoundEngine::Instance().SetVolume(layer, 0, fade);
}

}  // namespace Qel::Sound
