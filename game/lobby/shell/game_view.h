#pragma once

#include "engine/scene/component.h"
#include "game/data/state/ui_manager.h"
#include "game/lobby/map/level_map.h"

namespace engine {
class RectTransform;
class SpritePage;
}  // namespace engine

namespace Qel::Data {
class PlayerProxy;
}  // namespace Qel::Data

class CurrencyAniCtrl;
class GameBGView;
class MuteSwitches;
class UIBookMarkPanel;

/// The view of the lobby root. It holds the level map, and the lobby's popups open beneath it.
class GameView : public engine::Component {
 public:
  /// The quit dialog, which outlasts scenes.
  static constexpr std::string_view VOICE_TARGET_PRACTICE = "QuitRootPaneNew(Clone)";

  /// The lobby root that fits the player's A/B group.
  static std::string_view RootTemplate();
  /// The pages of the map that it does not draw as it opens on the player's progress, so that they need not be sent
  /// before the lobby opens.
  static std::vector<std::shared_ptr<engine::SpritePage>> MapPagesNotDrawnOnOpening();

  /// Hands the mediator's mute switches to the settings strip and to the quit dialog.
  void registerMediator();
  /// Loads the map on first use.
  void showLevels(const StageList& records);
  /// Shows the last match's result inside the lobby.
  void showWinOrlose(const Qel::Data::PlayerProxy& proxy, engine::Action<> tryMore);

  /// Whether the fragments suffice for a mate that the player does not have yet.
  static bool CheckMateState0();
  /// Whether there are fragments that the player has not looked at.
  static bool CheckMateState();
  void ShowMateTip(bool show);

  /// Where obtained items fly to; zero without a tab bar.
  engine::Vec3 transMate() const { return TabPosition(UIBtnType::BtnMate); }
  engine::Vec3 transWeapon() const { return TabPosition(UIBtnType::BtnWeapon); }
  engine::Vec3 transLevelItem() const { return TabPosition(UIBtnType::BtnTargetPractice); }

  // For buttons.
  void DoJobPractice(int stageId);
  void showOrHideFullSettins();
  void GetAllWeapon();

  /// The object of the latest view.
  static inline engine::Ref<engine::SceneObject> root;
  /// Whether the next battle has wind. Each battle sets it again.
  static inline bool IsOpenWindEnter = true;

  StartWorker worker;
  /// Empty for a root that was made without a tab bar.
  engine::Ref<UIBookMarkPanel> uiBookMarkPanel;

 private:
  ENGINE_COMPONENT(GameView, bGView, GoSettings, Plugin, currencyAniCtrl);

  void OnCreate() override;
  void OnFirstFrame() override { ShowMateTip(CheckMateState0()); }
  void BindSwitches(MuteSwitches& switches);
  void SetVoiceSet(std::string_view objectName);
  void CheckGetItems();
  engine::Vec3 TabPosition(UIBtnType type) const;

  engine::Ref<GameBGView> bGView;
  engine::Ref<engine::RectTransform> GoSettings;
  /// The map's parent.
  engine::Ref<engine::SceneObject> Plugin;
  engine::Ref<CurrencyAniCtrl> currencyAniCtrl;

  engine::Ref<LevelMap> challengeView;
};
