#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"
#include "game/rewards/item_tips/ui_get_item.h"

/// Shows what the player has just obtained, and flies it to where it is kept.
class UIGetTips : public engine::Component {
 public:
  void InitPos(int count) { NotBuilt("UIGetTips::InitPos"); }
  void OnInIt(const UIGetItem& item, engine::Vec3 endPos_bullet, engine::Vec3 endPos_Weapon, engine::Vec3 endPos_Mate,
              engine::Vec3 endPos_Item) {
    NotBuilt("UIGetTips::OnInIt");
  }

  int maxCount = 0;
};
