#pragma once

#include "engine/scene/component.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/not_built.h"
#include "game/data/tables/level_rows.h"

class ShootView;

/// The older panel for a level won with a crown.
class CrownSettlementPanel : public engine::Component {
 public:
  void OnCrownEnter(const Qel::Data::PlayerShootParam& param, const corvane::ChallengeDataDefine& challenge,
                    engine::Action<> callBack) {
    NotBuilt("CrownSettlementPanel::OnCrownEnter");
  }

  engine::Ref<ShootView> view;
};
