#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// Presses a panel's close button some time after the panel appeared.
class LifeControl : public engine::Component {
 private:
  ENGINE_COMPONENT(LifeControl, lifeTime, closeButton);

  void OnEnable() override { Start(CloseInTime()); }
  void OnDisable() override { StopAllRoutines(); }
  engine::Routine CloseInTime();

  float lifeTime = 2;
  engine::Ref<engine::Button> closeButton;
};

/// Marks the object that prompts the player to collect gold.
class GoldPromptAnimation : public engine::Component {
 private:
  ENGINE_COMPONENT(GoldPromptAnimation);
};
