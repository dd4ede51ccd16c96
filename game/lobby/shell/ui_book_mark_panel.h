#pragma once

#include <array>

#include "engine/asset/resource.h"
#include "engine/scene/component.h"
#include "game/data/state/ui_manager.h"

namespace engine {
class ClipPlayer;
class RectTransform;
class Sprite;
}  // namespace engine

/// The lobby's bar of tabs. It owns the one screen that it opened last.
class UIBookMarkPanel : public engine::Component {
 public:
  using UIBtnType = ::UIBtnType;

  static constexpr int MATE_OPEN_LEVEL = 3;
  static constexpr int TALENT_OPEN_LEVEL = 52;
  static constexpr int LEADERBOARD_OPEN_LEVEL = 30;
  static constexpr int DUNGEON_OPEN_LEVEL = 52;
  static constexpr int ADGold_OPEN_LEVEL = 14;
  /// Preference keys.
  static constexpr std::string_view Mate_Unlock = "MATE_UNLOCK";
  static constexpr std::string_view Leader_Board_Unlock = "LEADER_BOARD_UNLOCK";

  /// A new bar with its tabs built. `Create()->OnClickBtnTargetPractice()` brings the lobby back.
  static engine::Ref<UIBookMarkPanel> Create(bool withEnterAnimation = false);

  /// Builds the tabs.
  void OnInit();
  /// Acts as a tap on that tab.
  void OnInitByType(UIBtnType type);
  /// Shows a tab as selected; false when it was already.
  bool HandleBtnState(UIBtnType selectType);
  /// Lays the tabs out for a screen given as "width|height".
  void RefreshLayout(std::string_view screenInfo);
  /// Unless it is playing.
  void PlayEnterAni();
  /// Empty until the tabs are built.
  engine::Ref<engine::SceneObject> Tab(UIBtnType type) const { return UIBtnDic.at(static_cast<size_t>(type)); }
  /// Whether the player owns enough weapons for the weapon tab.
  static bool UnLockOtherWeapon();

  void OnClickBtnMate();
  void OnClickBtnWeapon();
  /// Makes a new lobby root, even while one shows.
  void OnClickBtnTargetPractice();
  void OnClickBtnTalent();
  void OnClickLeaderboard();
  /// Opens the weapon shop, always on its main page.
  void OpenWeaponShop();

  bool canPlayeEnterAni = true;
  /// At the height to which obtained items fly.
  engine::Ref<engine::SceneObject> posY;

 private:
  ENGINE_COMPONENT(UIBookMarkPanel, goItem, mBtnSpriteList, coefficient, btnBg, btnBgSelect, mAni, posY);

  static constexpr int kTabCount = static_cast<int>(UIBtnType::Max);

  void OnEnable() override;
  void OnFirstFrame() override;
  void SetLockState();
  bool IsOpen(UIBtnType type) const { return isOpen.at(static_cast<size_t>(type)); }
  /// Shows the tip of a tab that is locked.
  bool RefusesTap(UIBtnType type) const;
  void BuildTab(UIBtnType type);
  void MeasureTabs(float barWidth);
  void ShowSelection(UIBtnType selected);
  void StyleTab(engine::SceneObject& tab, bool selected) const;
  float maxWidth() const { return coefficient * perItemWidth; }
  /// The mates have a scene of their own, from which any other tab leads back through the lobby's. True when that is
  /// now being loaded, and will open the tab.
  bool CheckOfSceneXChange(UIBtnType curType);
  void OpenScreen(UIBtnType type, std::string_view path);
  void CloseScreen();

  /// The tabs are copies of it.
  engine::Ref<engine::RectTransform> goItem;
  std::vector<engine::Asset<engine::Sprite>> mBtnSpriteList;
  /// How much wider the selected tab is than a fifth of the bar.
  float coefficient = 1.3f;
  engine::Asset<engine::Sprite> btnBg, btnBgSelect;
  engine::Ref<engine::ClipPlayer> mAni;

  std::array<engine::Ref<engine::SceneObject>, kTabCount> UIBtnDic;
  float perItemWidth = 0, itemWidth = 0;
  UIBtnType preType = UIBtnType::Max;
  engine::Ref<engine::SceneObject> goPreContent;
  /// As of when the bar was enabled.
  std::array<bool, kTabCount> isOpen{};
};
