#pragma once

#include <list>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sounds, equally loud from anywhere in the world. Whether it is playing follows the engine's unscaled clock,
/// not the device, so the game runs the same with none. It falls silent when it is disabled.
class SoundSource : public Component {
 public:
  /// Starts `sound` from its beginning, in place of the one that was playing. Does nothing while not running.
  void Play();
  /// Plays another sound once, on top of whatever is playing.
  void PlayOnce(const Asset<Sound>& other, float volumeScale = 1);
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  /// How many seconds into `sound` it is.
  float Position() const { return main ? main->position : 0; }

  Asset<Sound> sound;
  /// From 0 to 1. This and the next three may change while a sound plays.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;

 private:
  ENGINE_COMPONENT(SoundSource, sound, volume, pitch, loop, mute, playOnEnable);

  struct Playback {
    Asset<Sound> sound;
    float volumeScale = 1;
    bool isMain = false;
    float position = 0;
    /// Empty while paused.
    std::optional<Voice> voice;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }
  void OnAppPause(bool paused) override { Mixer::FollowApplication(); }

  Voice::Controls ControlsOf(const Playback& playback) const;
  void GiveVoice(Playback& playback) const;
  /// False once it has ended.
  bool Advance(Playback& playback) const;

  std::unique_ptr<Playback> main;
  std::list<Playback> oneShots;
};

}  // namespace engine
