#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/core/states/game_play_fsm.h"

/// Makes the music follow the scenes and the mute setting.
class BGMusic : public engine::Component, public Qel::FSM::IGameState {
 public:
  static constexpr std::string_view kLobbyMusic = "BGM_LOBBY";

  void OnLevelChanged(const Param& param) override;
  void OnMuteChanged(const Param& param) override;

 private:
  ENGINE_COMPONENT(BGMusic);
};
