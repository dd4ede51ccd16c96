#pragma once

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

/// What is at stake for the crown: a heart that an obstacle's death breaks, or, with a shotgun, a row of pips to fill.
class CrownAccessInfo : public engine::Component {
 public:
  /// Returns the weapon type that the level is played with.
  GlobalTypes::WeaponType Init(int lv);
  void OnShootFinished(GlobalTypes::WeaponType type, bool isBelleDie);
  void OnGetEnergon();
  /// Flies an object into the next pip, or into the heart.
  void PlayFlyAnimation(engine::Ref<engine::SceneObject> go);
  void PlayFlyTargetLogoAni(engine::Ref<engine::SceneObject> go);

 private:
  ENGINE_COMPONENT(CrownAccessInfo, go_heart_red, go_heart_gray, energyParent, go_heart, go_energy, ani, heart_red,
                   heart_gray);

  engine::Ref<engine::SceneObject> NextPip() const;
  void ShowWholeHeart();

  engine::Ref<engine::Image> go_heart_red, go_heart_gray;
  engine::Ref<engine::SceneObject> energyParent, go_heart, go_energy;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Asset<engine::Sprite> heart_red, heart_gray;

  int energyCount = 0;
  int crownPower = 0;
  bool isDie = false;
};
