#pragma once

#include <string_view>

#include "engine/asset/resource.h"
#include "game/core/singleton.h"
#include "game/core/sound/mute_type.h"

namespace engine {
class Sound;
}

namespace Qel::Sound {

/// Plays the sounds of the folder "Sound" by name, as far as the player's mute setting allows: music on channel 0 and
/// up to seven effects on the others. `SoundManager::Instance().Play("UI_BUTTON")`.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// Bit i stands for channel i.
  static constexpr int AUDIO_BGM_MUSK = 1;
  static constexpr int AUDIO_FX_MUSK = 254;

  MuteType muteType() const;
  bool IsSoundOn() const { return Allows(MuteType::SoundEff); }

  /// An effect is dropped while all its channels are busy. The first use of a name starts a frame late.
  void Play(std::string_view name, MuteType musk = MuteType::SoundEff, bool loop = false, float vol = 1);
  /// Replaces the music.
  void PlayBGM(std::string_view bgmName, bool loop = true);
  /// On the first idle channel of all eight.
  void PlayClip(engine::Asset<engine::Sound> c, bool loop = false, MuteType flag = MuteType::SoundEff);
  bool IsPlaying(std::string_view name, MuteType musk = MuteType::SoundEff) const;

  void Stop(std::string_view name, MuteType musk = MuteType::SoundEff);
  /// Stops one channel.
  void Stop(int layer);
  /// Like `Stop`, a frame later.
  void StopClip(std::string_view name, MuteType musk = MuteType::SoundEff);
  void StopAll();
  /// Fades one channel out over `fade` seconds, unless effects are muted.
  void FadeOutSound(int layer, float fade);

 private:
  bool Allows(MuteType kind) const { return MuteTypeCls::clear(kind, muteType()) != MuteType::None; }
};

/// The sound of a pressed button.
inline void PlayClick() { SoundManager::Instance().Play("UI_BUTTON"); }

}  // namespace Qel::Sound
