#pragma once

#include <string>

#include "engine/scene/component.h"

/// Lets buttons and clip events play sounds by name.
class AudioPlayer : public engine::Component {
 public:
  void PlaySoundfxOnce(const std::string& audioName);
  void PlaySoundfxLoop(const std::string& audioName);
  /// The lobby's music.
  void PlayBGM();

 private:
  ENGINE_COMPONENT(AudioPlayer);
};

/// Hears the events of a weapon's reloading clips.
class OnFillAfterEvent : public engine::Component {
 public:
  void PlayFillSound();
  void PlayGunOpenSound();
  void PlayGunCloseSound();
  void PlayReloadSound();
  void OnFillComplete() {}

 private:
  ENGINE_COMPONENT(OnFillAfterEvent);
};
