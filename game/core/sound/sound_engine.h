#pragma once

#include <array>

#include "engine/audio/sound_source.h"
#include "game/core/component_singleton.h"

namespace Qel::Sound {

/// The game's eight sound channels, with their fades. In a mask, bit i stands for channel i. The functions that play
/// give the channel, or `kNoChannel`.
class SoundEngine : public MonoSingleton<SoundEngine> {
 public:
  using Clip = engine::Asset<engine::Sound>;

  static constexpr int AUDIO_SOURCE_MAX_COUNT = 8;
  static constexpr int kAllChannels = (1 << AUDIO_SOURCE_MAX_COUNT) - 1;
  static constexpr int kNoChannel = -1;

  /// On the first idle channel, fading from that channel's volume to 1 over `time` seconds.
  int PlayClip(Clip c, bool loop, float time = 0);
  /// On the first idle channel of the mask.
  int PlayClip(Clip c, int mask, bool loop, float volumn);
  /// On the first channel of the mask, whatever it is playing.
  int PlayClipForce(Clip c, int mask, bool loop, float volumn);
  bool IsPlaying(std::string_view soundName, int mask) const;

  /// Over `time` seconds. A channel that reaches silence stops.
  void SetVolume(int i, float newVol, float time = 0);
  void SetVolume(const Clip& c, float newVol, float time = 0);

  void StopClip(const Clip& c);
  void Stop(std::string_view clipName);
  void StopChannel(int i);
  void StopAllExcept(int mask);

  const engine::SoundSource& Source(int i) const { return *channels.at(i).source; }

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(SoundEngine);

  struct Channel {
    bool Holds(std::string_view soundName) const;

    engine::Ref<engine::SoundSource> source;
    float oldVolume = 1;
    float newVolume = 1;
    float transitionStart = 0;
    float transitionTime = 0;
  };

  int FirstIdle(int mask) const;
  int PlayOn(int i, Clip c, bool loop, float volume, float fadeSeconds);

  std::array<Channel, AUDIO_SOURCE_MAX_COUNT> channels;
};

}  // namespace Qel::Sound
