/*
 * Presents a lost level and charges for it: OnInit writes the level number, lights the hearts from
 * the stamina held before the charge, times the break of the last lit one and ends by spending the
 * point. The replay button goes through the battle in progress to LevelStart, while the close
 * button runs the callback given to OnInit.
 */
#include "game/ui/widgets/fail_panel.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/lobby/shell/level_start.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(FailPanel, OnClickReplay, OnClickClose);

void FailPanel::OnCreate() {
  btnRePlay->clicked.Add(this, [this] { OnClickReplay(); });
  btnClose->clicked.Add(this, [this] { OnClickClose(); });
}

void FailPanel::OnInit(Qel::Data::PlayerProxy& pProxy, engine::Ref<ShootView> battleView, engine::Action<> Callback) {
  view = std::move(battleView);
  doJob = std::move(Callback);
  pProxy.changeParam(pProxy.param.gameType);
  level = pProxy.param.choosenFieldID;
  mTextLv->text = std::to_string(level);
  // While the ranking is open no point is spent, because this returns before OnPhysiclValueChange.
  if (corvane::ContrastTest::IsOpenRanking()) {
    heartPoint->SetActive(false);
    return;
  }
  const int shown = std::clamp(corvane::Player::Instance().Hp(), 0, Global::physicalStandard);
  if (const auto lost = mTransGrayHeart->ChildAt(std::max(shown - 1, 0))) lost->SetActive(false);
  // With 3 points, hearts 0 to 2 are lit and heart 2 is the one that breaks.
  for (int i = 0; i < mTrans->ChildCount(); ++i) mTrans->ChildAt(i)->SetActive(i < shown);
  const float panelSeconds = animation->Length("FailPanelAni");
  if (shown > 0) {
    const auto heart = mTrans->ChildAt(shown - 1);
    const auto grey = mTransGrayHeart->ChildAt(shown - 1);
    tween = engine::Tween::Delay(this, panelSeconds, [this, heart, grey, panelSeconds] {
      heart->Get<engine::ClipPlayer>()->Play("PhysiclHeartAni");
      // The second delay takes over the same handle, so OnDestroy cancels whichever of the two is
      // pending.
      tween = engine::Tween::Delay(this, panelSeconds, [grey] { grey->SetActive(true); });
    });
  }
  OnPhysiclValueChange();
}

void FailPanel::OnPhysiclValueChange() {
  // Read before SpendOne: at 1 point, 1 - 1 leaves nothing for another try, and the button goes.
  const bool lastPoint = corvane::Player::Instance().Hp() - 1 <= 0;
  PhysicalContrl::SpendOne();
  if (lastPoint) btnRePlay->Object().SetActive(false);
}

void FailPanel::OnClickReplay() { Replay(level); }

void FailPanel::OnClickClose() {
  if (doJob) doJob();
}

void FailPanel::Replay(int id) {
  if (!view) return;
  Global::SetCurrLevel(id);
  if (const auto battle = ShootMediator::Current()) {
    // The callback holds the id by value and not the panel, which may be gone by the time it runs.
    battle->OnReplay({nullptr, [id](const std::string&) {
                        LevelStart::Begin(id, GameType::TargetPractice, Qel::Data::PlayerProxy::Instance().curHand());
                      }});
  }
}
