#pragma once

#include "engine/scene/component.h"

/// Builds the lobby when its scene is loaded.
class Game : public engine::Component {
 private:
  ENGINE_COMPONENT(Game);

  void OnCreate() override;
  static void OpenTabBar();
  static void OnPlayInterstitialAd();
};

/// Builds a lobby that has no tab bar.
class GameLoaded : public engine::Component {
 private:
  ENGINE_COMPONENT(GameLoaded);

  void OnCreate() override;
};
