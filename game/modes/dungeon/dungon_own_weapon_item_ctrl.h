#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/types/global_types.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// A carried gun in the dungeon map's gun list, with its dungeon bullets. An empty one refills for an advert.
class DungonOwnWeaponItemCtrl : public engine::Component {
 public:
  void InitData(int weaponID);
  /// Counts the bullets up to ten, a little slower with each.
  void ResetBullets();
  void SetWeaponLevel(GlobalTypes::WeaponGrade weaponGrade);
  void SetWeaponIcon();
  void OnPressBtn();
  void OnAdPlayComplete();
  engine::Vec3 GetLocalPosition() const { return Object().LocalPosition(); }
  int WeaponID() const { return mWeaponID; }

  engine::Action<> OnComplete;
  engine::Action<> OnGiveup;
  engine::Vec3 endPos;

 private:
  ENGINE_COMPONENT(DungonOwnWeaponItemCtrl, BtnLoading, bgBtn, adSprite, bulletSniper, bulletShootgun, weaponIcon,
                   weaponLevel, weaponName, bulletCount);

  void OnCreate() override;
  void OnDestroy() override;
  void ShowBullets();
  void ShowWaiting(bool waiting);
  engine::Routine CountUp();

  engine::Ref<engine::SceneObject> BtnLoading;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::SceneObject> adSprite, bulletSniper, bulletShootgun;
  engine::Ref<engine::Image> weaponIcon, weaponLevel;
  engine::Ref<engine::Text> weaponName, bulletCount;

  int mWeaponID = 0;
  int bullets = 0;
  corvane::TimedAdRequest AdCor;
  engine::RoutineHandle counting;
  engine::Tween spin;
};
