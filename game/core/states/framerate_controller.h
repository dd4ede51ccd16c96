#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/states/game_play_fsm.h"

/// Remembers the scene that was left. It sets no rate: the game runs at one throughout.
class FramerateController : public engine::Component, public Qel::FSM::IGameState {
 public:
  void OnLevelChanged(const Param& param) override;

  static inline std::string preScene;

 private:
  ENGINE_COMPONENT(FramerateController, UIRate, ShootRate);

  int UIRate = 0;
  int ShootRate = 0;
};
