#pragma once

#include <vector>

#include "engine/asset/resource.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace corvane {
struct WeaponDefine;
}  // namespace corvane

namespace engine {
class Button;
class Camera;
class ClipPlayer;
class ObjectTemplate;
class Text;
}  // namespace engine

class ScrollView3DUtil;
class WeaponAttributeItem;

/// The practice mode's lobby: the next level, the balance, a carousel of the practice guns with what can be done with
/// the one in front (buy it, equip it, or read its attributes), and the way into a battle.
class PracticeMainPanel : public engine::Component {
 public:
  /// Where the carousel and the purchase popup are drawn from.
  static constexpr std::string_view kCameraName = "CameraShop";
  static constexpr std::string_view kCarouselTemplate = "UnPack/Dungeon/WeaponPoint";
  static constexpr std::string_view kPopupTemplate = "UnPack/Dungeon/OnPurchaseSuccess";
  static constexpr std::string_view kDailyGoldTemplate = "UnPack/Dungeon/DailyGoldPanel";
  static constexpr std::string_view kGunFolder = "Weapon/DungeonWeapon/";

  enum class GunState { Locked, InUse, ForSale, Equippable };
  /// What the gun at that place of the practice list is to the player now.
  static GunState StateOf(int position);
  /// A new player starts with the first gun in use and the second for sale.
  static void GiveFirstGun();

  void SetCoins();
  void SetWeaonShowOrHide(bool isShow);
  /// The arrows and the models, which the daily gold panel hides while it is open.
  void ShowWeaponList(bool flag);
  void HideDailyGold();
  void ChangeGuide() {
    EndGuide();
    HandleGuide();
  }
  void HandleGuide();
  void EndGuide();
  /// Puts the next gun of the list up for sale.
  void OnWeaponUpgradeComplete();
  /// The light that rises from the gun in front.
  void OnUpgradeComPlete();

  void OnClickBtnEnter();
  void OnClickBtnEquip();
  void OnClickBtnPurchase();
  void OnClickBack();
  void OnClickDailyGold();

  engine::Ref<engine::Camera> Camera() const { return mCamera; }
  engine::Ref<engine::SceneObject> Carousel() const { return carousel; }
  const corvane::WeaponDefine* CurrentWeapon() const { return curWeapon; }
  /// The gun models, in the order of the list.
  const std::vector<engine::Ref<engine::SceneObject>>& Models() const { return weaponModelList; }

 private:
  ENGINE_COMPONENT(PracticeMainPanel, btnPurchase, btnEquip, btnEnter, btnLock, goBtn, goProperty, coins, pointTrans,
                   clearanceDistance, weaponName, curLevel, btn_Back, curWepaonPrice, offset, fingerGuide, enterAnim,
                   btn_DailyGold, dailyParent, topRight);

  void OnFirstFrame() override { OnInit(); }
  void OnFrame() override;
  void OnDestroy() override;

  void OnInit();
  void InitWeaponModel();
  void CreatWeapons(int weaponId);
  void OnPageChanged(int index);
  void SetArrow(engine::SceneObject& arrow, bool usable);
  void ResetWeaponRot(int index);
  void SetWeaponState(int index, float ratio, bool canRotate);
  void OnSwitchWepaon();
  void Equip();
  void OnPurchaseSuccess(const corvane::WeaponDefine& weapon);
  void RefreshAttriState();
  void CheckAdEnable();
  void CheckDailyGoldShow();
  void OnClickButton();
  int IndexOf(int weaponId) const;
  /// Where a point of the carousel shows on the panel's plane.
  engine::Vec3 WorldToPanel(engine::Vec3 world) const;

  engine::Ref<engine::Button> btnPurchase, btnEquip, btnEnter;
  engine::Ref<engine::SceneObject> btnLock, goBtn, goProperty;
  engine::Ref<engine::Text> coins;
  const corvane::WeaponDefine* curWeapon = nullptr;
  engine::Ref<engine::SceneObject> preBtnState;
  engine::Ref<engine::SceneObject> pointTrans;
  std::vector<engine::Ref<WeaponAttributeItem>> attributeItemArray;
  std::vector<int> weaponList;
  float clearanceDistance = 0.22f;
  engine::Ref<engine::SceneObject> btn_left, btn_right;
  engine::Ref<engine::Text> weaponName, curLevel;
  std::vector<engine::Ref<engine::SceneObject>> weaponModelList;
  int preIndex = -1;
  engine::Ref<engine::Button> btn_Back;
  engine::Ref<engine::Text> curWepaonPrice;
  engine::Ref<engine::Camera> mCamera;
  engine::Ref<ScrollView3DUtil> scrollView3D;
  float offset = 0.03f;
  engine::Ref<engine::SceneObject> goFx_2;
  engine::Asset<engine::ObjectTemplate> fingerGuide;
  engine::Ref<engine::SceneObject> mFinger;
  engine::RoutineHandle mCall;
  engine::Ref<engine::ClipPlayer> enterAnim;
  engine::Ref<engine::Button> btn_DailyGold;
  engine::Ref<engine::SceneObject> dailyParent;
  engine::Ref<engine::SceneObject> topRight;
  /// The carousel's root, which lives beside the panel.
  engine::Ref<engine::SceneObject> carousel;
};
