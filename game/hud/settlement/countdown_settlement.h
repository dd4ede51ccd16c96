#pragma once

#include "engine/scene/component.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/not_built.h"

class ShootView;

/// The older panel for the takings of a timed level.
class CountdownSettlement : public engine::Component {
 public:
  void OnSettleCurrency(const Qel::Data::PlayerShootParam& param) { NotBuilt("CountdownSettlement::OnSettleCurrency"); }
  void PalyEnterAni() { NotBuilt("CountdownSettlement::PalyEnterAni"); }

  engine::Ref<ShootView> view;
  engine::Ref<engine::SceneObject> parents;
  engine::Ref<engine::SceneObject> rectTrans;
};
