#pragma once

#include <vector>

#include "game/lobby/entry/popups/popup_items.h"

/// Stops a player whose weapon falls short of a hunt's needs. It leads to the shop, and lets the player in all the same
/// unless the weapon is far too weak.
class PopTipGragdePanel : public engine::Component {
 public:
  void OnEnterWeaponPanel();
  void OnClickNext();
  void OnClosePanel();

 private:
  ENGINE_COMPONENT(PopTipGragdePanel, promptText, upGragdeText, guadian, m_NextBtn, m_BtnEnter);

  void OnFirstFrame() override;
  void OnEnter();
  /// Gives the rows back to the pool.
  void OnExit();
  void UpdateItemData(const std::vector<AttributeShowData>& needs);
  static void GotoWeaponShop();

  engine::Ref<engine::Text> promptText, upGragdeText;
  /// Holds the rows.
  engine::Ref<engine::SceneObject> guadian;
  engine::Ref<engine::SceneObject> m_NextBtn, m_BtnEnter;
  std::vector<WeaponChallengeUI_ItemUI> weaponChallengeUI_Array;
};
