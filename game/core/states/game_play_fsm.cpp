/*
 * Records a game state change, stamps the old and new state on the parameter and passes it to the
 * receivers. States without a hook are only recorded.
 */
#include "game/core/states/game_play_fsm.h"

namespace Qel::FSM {

void GamePlayFSM::handleStateChg(IGameState::Param param, GameState NowState) {
  param.prevGameState = std::exchange(mNowState, NowState);
  param.NowGameState = NowState;
  for (const auto snapshot = receivers; const auto& [receiver, memory] : snapshot) {
    if (NowState == GameState::LevelChanged) {
      receiver->OnLevelChanged(param);
      RememberScenes(param);
    } else if (NowState == GameState::MuteChanged) {
      receiver->OnMuteChanged(param);
    } else if (NowState == GameState::Logined) {
      receiver->OnLogin(param);
    }
  }
}

void GamePlayFSM::RememberScenes(const IGameState::Param& param) {
  // The pointer form of `any_cast` gives null for another payload type, which leaves both names
  // unchanged.
  if (const auto* change = std::any_cast<LevelChanged>(&param.obj)) {
    lastScene = change->curLevel;
    curScene = change->targetLevel;
  }
}

}  // namespace Qel::FSM
