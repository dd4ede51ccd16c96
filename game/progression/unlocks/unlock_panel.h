#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {
struct WeaponDefine;
}

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CountdownSettlement;
class UnlockPanel;

/// One row of the list of unlocked weapons.
class UnlockItem : public engine::Component {
 public:
  void SetWeaponInfo(const corvane::WeaponDefine& weapon, UnlockPanel& panel);
  void SetWeaponLevel(int grade);

 private:
  ENGINE_COMPONENT(UnlockItem, gun, weaponName, weaponLevel);

  engine::Ref<engine::Image> gun, weaponLevel;
  engine::Ref<engine::Text> weaponName;
};

/// The flat unlock panel: one new weapon to buy and equip at once, a list of new weapons, or an amount of currency
/// that the countdown settlement pays.
class UnlockPanel : public engine::Component {
 public:
  static constexpr std::string_view kRow = "UnPack/UnLockItem";

  void OnShow(const corvane::WeaponDefine& weapon, std::string displayName);
  void BatchActive(const std::vector<int>& weaponIds);
  void PopupAni(bool isBatch);
  void RewardCurrency(int dollars, int diamonds);
  /// Never for a weapon that is owned already.
  static bool CanPurChase(const corvane::WeaponDefine& weapon);
  engine::Asset<engine::Sprite> LoadWeaponShowImg(const corvane::WeaponDefine& weapon) const;
  engine::Asset<engine::Sprite> GetUnlockWeaponImg(const corvane::WeaponDefine& weapon) const {
    return LoadWeaponShowImg(weapon);
  }
  /// The grade's picture; an unknown grade has none.
  static engine::Asset<engine::Sprite> SetWeaponLevel(int grade);
  void GoPurchaseAndEquip();
  void OnClick();
  void GoShop();

  engine::Ref<engine::Component> winOrLose;

 private:
  ENGINE_COMPONENT(UnlockPanel, gun, gunName, lightBG, btnPurchase, btnClose, price, weaponLv, content, go_Single,
                   go_Batch, go_Currency, btnBatch, btn_close, scroll, countDownSettle, box, tick_Equip, purchase,
                   scrollRect);

  void OnFirstFrame() override;

  engine::Ref<engine::Image> gun, lightBG, weaponLv;
  engine::Ref<engine::Text> gunName, price;
  engine::Ref<engine::SceneObject> mTrans;
  engine::Ref<engine::Button> btnPurchase, btnClose, btnBatch, btn_close;
  int currUnlockWeaponID = 0;
  const corvane::WeaponDefine* curWeapon = nullptr;
  engine::Ref<engine::SceneObject> content, go_Single, go_Batch, go_Currency, scroll, box;
  engine::Ref<CountdownSettlement> countDownSettle;
  // Parts of the template that the panel leaves as they are.
  engine::Ref<engine::SceneObject> tick_Equip, purchase, scrollRect;
};
