#pragma once

#include "engine/scene/component.h"
#include "game/data/state/attribute_show_data.h"
#include "game/progression/shop/weapon_data.h"

/// The five attribute bars of a shop screen, which are the children of one object.
class AttributeRows {
 public:
  AttributeRows() = default;
  explicit AttributeRows(engine::Ref<engine::SceneObject> root);

  /// Each value with the most that upgrades can make of it.
  void ShowWithLimits(const WeaponData& weapon) const;
  /// Each value with what the next upgrade adds.
  void ShowWithGains(const WeaponData& weapon, const WeaponData::Totals& gains) const;

 private:
  engine::Ref<engine::SceneObject> root;
};

/// The colour of a recommended value.
engine::Color ColourOf(AttributeWarning state);

/// One thing that a level asks of a weapon, coloured by how far the weapon is from it.
class WarningItem {
 public:
  using State = AttributeWarning;

  /// Takes a pooled row and puts it under `parent`.
  WarningItem(engine::Ref<engine::SceneObject> parent, const AttributeShowData& need);

  void UpdateState(State state) const;

  engine::Ref<engine::SceneObject> root;
};
