#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "game/lobby/entry/popups/popup_items.h"
#include "game/lobby/entry/popups/weapon_carousels.h"

namespace engine {
class Button;
}

namespace corvane {
struct LevelDefine;
}

/// A popup in which the player picks a weapon for the current level, and enters it.
class LevelPopup : public engine::Component {
 public:
  enum class ArrowButtonState { Normal, OnlyLeft, OnlyRight, Forbid };

  void OnClickLeft() { Browse(-1); }
  void OnClickRight() { Browse(1); }
  void OnEnterClick();
  void OnExit();

 protected:
  virtual int TitleText() const = 0;
  virtual void ShowLevel(const corvane::LevelDefine& level) = 0;
  virtual void OnWeaponChange();
  /// Whether something else happens in place of entering.
  virtual bool HoldsBack() { return false; }

 private:
  ENGINE_COMPONENT(LevelPopup, levelName, weaponName, buttonLeft, buttonRight);

  void OnFirstFrame() override { OnEnter(); }
  void OnEnter();
  engine::Routine WaitForSceneLoad(float maxTime, float checkInterval);
  void BuildCarousel();
  void Browse(int step);
  void SetArrowButtonState(ArrowButtonState state);

  engine::Ref<engine::Text> levelName, weaponName;
  engine::Ref<engine::Button> buttonLeft, buttonRight;
  GlobalTypes::WeaponType useWeaponType = GlobalTypes::WeaponType::Riflt;
  /// Empty while the showcase is awaited.
  std::optional<BattleUI_WeaponShowControll> weaponShow;
};

/// The way into a hunt, which compares the weapon with what the hunt recommends.
class PopAnimalLevelPanel : public LevelPopup {
 private:
  ENGINE_COMPONENT(PopAnimalLevelPanel, attributeAtlas, attributeRed, attributeYellow, attributeGreen, attributeGroup);

  int TitleText() const override;
  void ShowLevel(const corvane::LevelDefine& level) override;
  void OnWeaponChange() override;
  bool HoldsBack() override;
  void InitAttributeItems();
  void UpdateAttributeItems();

  engine::Asset<engine::Atlas> attributeAtlas;
  engine::Asset<engine::Sprite> attributeRed, attributeYellow, attributeGreen;
  engine::Ref<engine::SceneObject> attributeGroup;
  std::vector<AttributeShowData> requireAttributes;
  /// One for each of `requireAttributes`.
  std::vector<WeaponChallengeUI_ItemUI> attributeItems;
};

/// The same for a normal level, with the level's items. Choosing them changes only their slots.
class PopNormalLevelPanel : public LevelPopup {
 public:
  static constexpr std::string_view ItemPath = "NEW_Prefabs/article";

 private:
  ENGINE_COMPONENT(PopNormalLevelPanel, propGroup);

  int TitleText() const override;
  void ShowLevel(const corvane::LevelDefine& level) override;
  void UpdatePropItems(const std::vector<int>& propData);
  static void OnPropItemClick(WeaponShowUI_ItemUI& itemUI);

  engine::Ref<engine::SceneObject> propGroup;
  std::deque<WeaponShowUI_ItemUI> propItems;
};
