#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/data/tables/weapon_rows.h"

class DelayDisable;

/// The weapon library's card, which shows one weapon at a time. Its page fills the records and acts on its buttons.
class WeaponLarge : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  /// `Unlock` is a weapon that is still to be unlocked.
  enum class WeaponState { Unlock, CanEquipped, Equipped };
  enum class GuideType { LeftArrow, RightArrow, UpdateButton, EquipButton };

  struct WeaponData {
    struct Attribute {
      bool isStrengthenOver() const { return currentLevel == maxLevel; }

      int attributeID = 0, currentLevel = 0, maxLevel = 0, currentValue = 0;
      std::string content;
      int type = 0;
    };

    bool isStrengthenOver() const;

    int weaponID = 0, orderNum = 0;
    std::string name;
    int grade = 0;
    /// By the level that earns them.
    std::map<int, const corvane::WeaponPartDefine*> parts;
    /// The card shows the first; an upgrade raises them all.
    std::vector<Attribute> attributeList;
    WeaponState weaponState = WeaponState::Unlock;
    int currentCost = 0;
    bool canLookADGet = false;
  };

  WeaponData& CurrentData() { return weaponDataArray.at(weaponType).at(weaponDataIndex); }
  void UpdateShow();
  void FastSwitching(int weaponClass, int index);
  void UpdateInsufficientGold();
  /// Fills the bar up to the new level, then shows the weapon again with an effect under `mount`.
  void DelayUpdateShow(ObjectRef mount);
  void OpenAD(std::function<void()> onSuccess);
  bool IsCanUpdate() const { return m_updateAttribute->Object().IsActive(); }
  void OpenGuide(GuideType type);
  void CloseGuide() { m_guideHand->SetActive(false); }

  /// Rifles, then shotguns.
  std::array<std::vector<WeaponData>, 2> weaponDataArray;
  int weaponType = 0, weaponDataIndex = 0;
  bool insufficientGold = false;
  engine::Action<int> WeaponChangeEvent, ClickGoto;
  engine::Action<int, int> ClickEquipment;
  engine::Action<int, int, bool> ClickUpdate;

 private:
  ENGINE_COMPONENT(WeaponLarge, goldIcon, adIcon, equipedObj, lockTips, adLoading, attributeInfo, attributeValue,
                   progressCellPrefab, progressList, attributeSlider, levelUpEffectPrefab, m_guideHand,
                   m_weaponPartIcon, m_equipmentButton, m_updateAttribute, m_goto_Button, m_cost, m_levelImage,
                   m_nameText, m_leftArrow_Button, m_rightArrow_Button);

  void OnCreate() override;
  void OnDestroy() override { m_AdCor.Stop(); }
  void Browse(int step);
  void ShowAttribute(WeaponData& weapon);
  void AddPartMark(const WeaponData& weapon, int index, float barWidth);
  void OnWeaponStateChange(const WeaponData& weapon);
  void PlayLevelUp(ObjectRef mount);
  void ShowAdWait(bool waiting);

  ObjectRef goldIcon, adIcon, equipedObj, adLoading, attributeInfo, progressList, m_guideHand;
  engine::Ref<engine::Text> lockTips, attributeValue, m_cost, m_nameText;
  engine::Ref<engine::Image> m_levelImage;
  engine::Ref<engine::Slider> attributeSlider;
  engine::Ref<engine::Button> m_equipmentButton, m_updateAttribute, m_goto_Button;
  engine::Ref<engine::Button> m_leftArrow_Button, m_rightArrow_Button;
  engine::Asset<engine::ObjectTemplate> progressCellPrefab, levelUpEffectPrefab;
  engine::Asset<engine::Atlas> m_weaponPartIcon;

  std::vector<ObjectRef> cellList;
  engine::Ref<DelayDisable> levelUpEffectScript;
  engine::Vec2 m_equipmentButtonLocalPosition;
  engine::RoutineHandle m_AdCor;
};
