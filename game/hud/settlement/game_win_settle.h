#pragma once

#include "engine/scene/component.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/not_built.h"

class ShootView;

/// The older panel for a won level.
class GameWinSettle : public engine::Component {
 public:
  void SettleAniPlay(const Qel::Data::PlayerShootParam& param, engine::Action<> callBack) {
    NotBuilt("GameWinSettle::SettleAniPlay");
  }

  engine::Ref<ShootView> view;
};
