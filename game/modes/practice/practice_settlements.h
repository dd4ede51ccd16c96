#pragma once

#include "engine/scene/component.h"
#include "game/hud/settlement/lobby_result.h"
#include "game/modes/practice/settle_fx.h"

namespace engine {
class Button;
class ClipPlayer;
}  // namespace engine

class CsGameView;
class OpenGoldBoxCtrl;

/// What the practice settlements do when they close: bring back the map that the lobby hid for them.
class PracticeSettlement : public LobbyResult {
 public:
  void ShowWinOrLose(const Qel::Data::PlayerShootParam&, engine::Action<>) override {}
  void EnterMainPanel();
  void PlaySettleFx() { fx.Play(*this); }

 protected:
  void OnDestroy() override;

  SettleFx fx;
  engine::Action<> DoJob;
};

/// The gold box after a practice battle, shown in the lobby. Taking the gold closes it.
class SettlePanelOfGolds : public PracticeSettlement {
 private:
  ENGINE_COMPONENT(SettlePanelOfGolds, fx, openGoldBoxCtrl);

  void OnFirstFrame() override;

  engine::Ref<OpenGoldBoxCtrl> openGoldBoxCtrl;
};

/// A win-or-lose card of the practice mode.
class WinOrLoseOfPractice : public PracticeSettlement {
 public:
  void OnPlay();
  void AniEventEnter();

  engine::Ref<CsGameView> csView;

 private:
  ENGINE_COMPONENT(WinOrLoseOfPractice, fx, btn_replay, btn_next, btn_main_fail);

  void OnCreate() override;
  void OnFirstFrame() override;

  engine::Ref<engine::ClipPlayer> mAnimation;
  engine::Ref<engine::Button> btn_replay, btn_next, btn_main_fail;
};
