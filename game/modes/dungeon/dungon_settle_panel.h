#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

class PlayerInfo;

/// The result of a dungeon battle.
class DungonSettlePanel : public engine::Component {
 public:
  void OnDungonSettle(PlayerInfo& CurPlayer, bool isWin, engine::Action<> callBack) {
    NotBuilt("DungonSettlePanel::OnDungonSettle");
  }
};
