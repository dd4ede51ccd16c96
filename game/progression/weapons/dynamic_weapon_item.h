#pragma once

#include "game/ui/lists/scrollable_cell.h"

namespace corvane {
struct WeaponDefine;
}
namespace engine {
class Image;
class Text;
}  // namespace engine

/// A row of the weapon switcher. It shows a weapon and its bullets, which come back over time, and a tap takes the
/// weapon up or offers to refill it.
class DynamicWeaponItem : public ScrollableCell {
 public:
  void ConfigureCellData() override;
  /// Shows the weapon at that place among those on offer, in the order of their ids.
  void onUpdateItem(int index);
  void OnBtnClick();
  /// Switches the battle to this weapon.
  void OnComplete();

 private:
  ENGINE_COMPONENT(DynamicWeaponItem, bulletCounts, countDownText, weaponIcon, weaponName, selectedImg, mask,
                   weaponLevel, endTrans);

  void OnFrame() override { OnCountDown(); }

  bool IsInUse() const;
  bool IsDungonUsedWeapon() const;
  void SetWeaponLevel();

  void InitBulletsData();
  void CreditTimeAway();
  void OnCountDown();
  void StoreBullets(int count, int timestamp);
  /// The count, or in its place the wait for the next bullet.
  void ShowBullets();

  void PopUpBuyBulletsPanel();
  void DungonPopUpBuyBulletsPanel();
  engine::Action<> SwitchAfterRefill();

  /// The parent of each is the group that is shown or hidden.
  engine::Ref<engine::Text> bulletCounts, countDownText;
  engine::Ref<engine::Image> weaponIcon;
  engine::Ref<engine::Text> weaponName;
  engine::Ref<engine::Image> selectedImg;
  /// Covers the row during a swap.
  engine::Ref<engine::Image> mask;
  /// The badge of the grade.
  engine::Ref<engine::Image> weaponLevel;
  /// Where bought bullets fly to.
  engine::Ref<engine::SceneObject> endTrans;

  int weaponId = 0;
  const corvane::WeaponDefine* mWeapon = nullptr;
  bool IsCountDown = false;
  int remainingBullets = 0;
};
