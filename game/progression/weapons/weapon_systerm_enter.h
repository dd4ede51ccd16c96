#pragma once

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class ShootView;

/// The button that switches weapons in a battle. It lists the weapons on offer and opens their panel.
class WeaponSystermEnter : public engine::Component {
 public:
  /// Takes the level's weapon type, and builds the list if it is empty.
  static void Init();
  /// The dungeon keeps a choice of its own. Not above 0 when there is none.
  static int WeaponInUse(GlobalTypes::WeaponType type);

  void OnClick();
  /// Shows the weapon of that type that is in use.
  void OnChangeWepaon(GlobalTypes::WeaponType type);

  /// The ids of the weapons on offer.
  static inline std::vector<int> owendWeaponList;
  /// The type that the level is played with.
  static inline GlobalTypes::WeaponType weapon_Type = GlobalTypes::WeaponType::Riflt;

  engine::Ref<ShootView> view;

 private:
  ENGINE_COMPONENT(WeaponSystermEnter, hand_PromptClick, btnImg, shotGun, rifle, spriteArrow, spriteBullet, bulletImg);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { owendWeaponList.clear(); }

  engine::Ref<engine::SceneObject> hand_PromptClick;
  engine::Ref<engine::Image> btnImg;
  engine::Asset<engine::Sprite> shotGun, rifle;
  engine::Asset<engine::Sprite> spriteArrow, spriteBullet;
  engine::Ref<engine::Image> bulletImg;
};
