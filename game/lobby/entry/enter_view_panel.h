#pragma once

#include "game/lobby/entry/enter_view_panel_for_use_item.h"

namespace engine {
class RectTransform;
}

/// The pre-level panel of players without level items: the level's number and kind of weapon, the recommended value
/// with a layout that makes room for it, and the draw. Play enters at once unless the weapon falls short.
class EnterViewPanel : public EnterViewPanelForUseItem {
 public:
  static constexpr std::string_view kTemplate = "UnPack/LeveLEnterInfo";

  void OnClickEnter() override;

 private:
  ENGINE_COMPONENT(EnterViewPanel, weaponType, sprayer, commonWeapon, gatlin, bg);

  void OnFirstFrame() override {}
  bool WithLevelItems() const override { return false; }
  std::string TitleOf(int levelID) const override { return std::to_string(levelID); }
  std::string RecommandText(int need, bool falls_short) const override;
  void ShowRecommandLayout(bool shown) override;
  void ShowWeaponType(const StageWrapperData& stage) override;
  bool MakesLevelCurrent() const override { return false; }
  void OnEnterLevel() override;

  engine::Ref<engine::Image> weaponType;
  engine::Asset<engine::Sprite> sprayer, commonWeapon, gatlin;
  engine::Ref<engine::RectTransform> bg;
};
