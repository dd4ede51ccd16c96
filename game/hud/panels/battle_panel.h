#pragma once

#include <optional>

#include "game/hud/ammo/bullet_show_class.h"
#include "game/ui/framework/ui_sub_controller.h"

/// What the panels shown during a battle have in common: the menu button, the cancel area and the column of bullets.
class BattlePanel : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Noraml; }
  void Init(engine::Ref<engine::SceneObject> root) override;
  void Destroy() override;

 protected:
  /// Made by the `Init` of the derived panel, which knows where it is.
  std::optional<BulletShowClass> s_bulletShowClass;
};

/// A panel without content.
class WeaponStrengthenUI : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Noraml; }
};
