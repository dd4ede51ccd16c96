#pragma once

#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/global_types.h"
#include "game/core/not_built.h"
#include "game/data/state/attribute_show_data.h"
#include "game/progression/shop/weapon_shop_types.h"

/// The model behind the weapon shop.
class WeaponShopData : public WeaponShopTypes {
 public:
  /// Puts the weapons of the open chapters on sale. The shop has no entries yet.
  void UpdateLockState() {}
  void ClearStateStack() { NotBuilt("WeaponShopData::ClearStateStack"); }
  AutoLinkData GetAutoLinkData(GlobalTypes::WeaponType weaponType,
                               const std::vector<AttributeShowData>& needAttribute) {
    NotBuilt("WeaponShopData::GetAutoLinkData");
    return {};
  }

  engine::Action<PanelState> panelStateChangeEvent;
};
