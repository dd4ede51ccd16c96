#pragma once

#include "game/core/types/global_types.h"
#include "game/lobby/shell/tab_screen.h"
#include "game/progression/library/weapon_large.h"

/// The weapon library's page: it fills the card, shows the model, and equips and upgrades weapons.
class WeaponLarge_DataInjection : public TabScreen {
 public:
  /// Which weapon a tab shows first: the equipped one, the last owned one, or `assignWeaponID`.
  enum class SwitchType { Equipment, Best, Assign };

  /// A tab made of a plain button, whose children are its two looks and its red point.
  struct ToggleSimulation {
    void SetIsSelect(bool selected);
    void ShowPoint(bool shown) const;

    engine::Ref<engine::Button> m_button;
    bool m_isSelect = false;
  };

  static constexpr int ShotgunOpenLevl = 5;
  static constexpr int GoldADOpenLevel = 0;

  void EquipmentGun(int weaponClass, int index);
  void UnlockGun(int weaponClass, int index);
  /// Raises each attribute of the weapon by a level.
  void UpdateAttributeEvent(int weaponClass, int index);
  /// Leaves for the map, and offers the next level there.
  void GotoLevel();
  void GuideMode();
  void ShowWeaponMode(int weaponId);
  void UpdateWeaponCanUnlockState();
  void GoldNumShow();

  /// These three may be set before the page's first frame.
  GlobalTypes::WeaponType initType = GlobalTypes::WeaponType::Riflt;
  SwitchType switchType = SwitchType::Equipment;
  int assignWeaponID = 0;

 private:
  ENGINE_COMPONENT(WeaponLarge_DataInjection, m_weaponLarge, m_btn_rifle, m_btn_shotGun, m_mountRoot, m_goldText,
                   m_dollatText, m_loadWeaponPath, m_closeBtn, initType, switchType, assignWeaponID);

  /// The rifles or the shotguns, with positions in their list.
  struct Shelf {
    ToggleSimulation tab;
    int equipped = 0, lastOwned = 0, assigned = -1;
  };

  void OnFirstFrame() override;
  void FillShelf(int weaponClass);
  void ReadStates(int weaponClass);
  void BindControls();
  void OnClickTab(int weaponClass);
  int FirstShown(int weaponClass) const;
  void PutInUse(int weaponClass, int index);
  void OnClickUpgrade(int weaponClass, int index, bool goldShort);
  void OpenAdRewards();

  engine::Ref<WeaponLarge> m_weaponLarge;
  engine::Ref<engine::Button> m_btn_rifle, m_btn_shotGun, m_closeBtn;
  engine::Ref<engine::SceneObject> m_mountRoot;
  engine::Ref<engine::Text> m_goldText, m_dollatText;
  std::string m_loadWeaponPath = "Weapon/WeaponPrefabBackpack";

  std::array<Shelf, 2> shelves;
  std::map<int, engine::Ref<engine::SceneObject>> m_weaponModeDic;
  int m_currentWeaponID = 0;
};
