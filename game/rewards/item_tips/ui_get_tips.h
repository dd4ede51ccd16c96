#pragma once

#include "engine/scene/component.h"
#include "game/core/types/ui_get_item.h"

/// Shows what the player has just obtained, and flies it to where it is kept. It closes when `maxCount` cards have
/// arrived.
class UIGetTips : public engine::Component {
 public:
  /// Shows `count` bullets arriving and flies them to the screen point `to`; `then` runs once they have landed.
  static void FlyBullets(int count, engine::Vec3 to, engine::Action<> then = {});

  /// Lays out the slots that all cards but the bullets' need.
  void InitPos(int count);
  /// Starts one card, which flies to the screen point for its type.
  void OnInIt(const UIGetItem& item, engine::Vec3 endPos_bullet, engine::Vec3 endPos_Weapon, engine::Vec3 endPos_Mate,
              engine::Vec3 endPos_Item);
  void OnInitWeapon(const UIGetItem& item);

  int maxCount = 0;
  engine::Action<> OnComplete;

 private:
  using Card = engine::Ref<engine::SceneObject>;

  /// The seconds that a card takes to arrive, to shrink away and for a hundred turns. 0 leaves either of those out.
  struct Flight {
    float move, shrink, spin;
  };

  ENGINE_COMPONENT(UIGetTips, heightY, spacingX, spacingY, columnCount, mTransContent, goBulletItem, goWeaponItem,
                   goMateItem, goWeapon, weaponEndPos);

  void OnCreate() override;
  void OnFrame() override;
  Card PutInNextSlot(const engine::SceneObject& original);
  void Launch(Card card, engine::Vec3 screenPoint, Flight flight);
  void OnArrived(Card card);

  float heightY = 280, spacingX = 150, spacingY = 100;
  int columnCount = 4;
  engine::Ref<engine::SceneObject> mTransContent, goBulletItem, goWeaponItem, goMateItem, goWeapon, weaponEndPos;
  std::vector<engine::Vec2> slots;
  /// How many cards have arrived, and the slot of the last that was started.
  int curindex = 0, tempIndex = -1;
};
