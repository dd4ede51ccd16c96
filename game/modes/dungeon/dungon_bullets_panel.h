#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// Refills a weapon in the dungeon.
class DungonBulletsPanel : public engine::Component {
 public:
  /// Offers the refill for an advert.
  void OnInitGetByAD(int cellIndex, int weaponId) { NotBuilt("DungonBulletsPanel::OnInitGetByAD"); }

  /// Called once the save holds the refill.
  engine::Action<> OnComplete;
  /// Where the bullets fly to.
  engine::Vec3 endPos;
};
