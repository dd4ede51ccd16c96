#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

class PlayerInfo;

/// The result of a level of the ranking race.
class RankingSettlePanel : public engine::Component {
 public:
  void ShowWinOrFail(PlayerInfo& CurPlayer, bool isWin, engine::Action<> callBack) {
    NotBuilt("RankingSettlePanel::ShowWinOrFail");
  }
};
