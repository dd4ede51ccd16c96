/*
 * Runs a timed battle as a small state machine: messages move it into the count-in and the
 * time-out, and OnFrame carries it on from there. The count-in's clip leads to Running, which
 * takes each frame's time off the battle's clock; the time-out's clip leads to Stopped and ends
 * the game. The clock text and the bar follow the UpdateBattleTimer message. Gold popups live
 * beside this, each borrowed from the pool until its clip is over or the panel exits.
 */
#include "game/hud/panels/battle_timer_panel_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/state/battle_data_source.h"
#include "game/hud/clocks/count_down_start.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/ui/framework/ludra_utils.h"

namespace {

const auto kRegistered = Ludra::ControllerType::Of<BattleTimerPanelController>(Ludra::UITag::BattleTimer);

}  // namespace

void BattleTimerPanelController::Init(engine::Ref<engine::SceneObject> root) {
  using enum Ludra::UIMessageContent;
  BattlePanel::Init(root);
  view = engine::Scenes::FindFirst<ShootView>();
  s_countDownAnimation = Find<engine::ClipPlayer>("CountDownBegan");
  s_bulletShowClass.emplace(Child("HeadUI/BulletPoint"));
  s_itemUseUIClass.emplace(*this, BattleDataSource::Instance().curPlayer->levelItemIDList);
  AddMessage(OpenTimerAnimation, [this] { EnterStage(Stage::CountingIn); });
  AddMessage(OpenEndTimerAnimation, [this] { EnterStage(Stage::TimedOut); });
  AddMessage(AddGoldUI, [this] { CreatGoldUI(); });
  AddMessage(UpdateBattleTimer, [this] {
    SetProgress(BattleDataSource::Instance().RemainingTimePercentage());
    SetTimerShow();
  });
}

void BattleTimerPanelController::OnEnter() {
  EnterStage(Stage::Stopped);
  SetProgress(1);
  SetTimerShow();
  s_bulletShowClass->ShowBattleBullets(false);
  s_itemUseUIClass->Start();
}

void BattleTimerPanelController::OnExit() {
  // The list is emptied before the loop, and each popup's tween is cancelled before the push, or
  // its callback would later push the same popup again.
  for (const auto& popup : std::exchange(goldPopups, {})) {
    engine::Tween::CancelOn(popup);
    PushWidget(popup);
  }
  EnterStage(Stage::Stopped);
}

void BattleTimerPanelController::EnterStage(Stage next) {
  stage = next;
  Child("CountDownBegan/BG")->SetActive(stage == Stage::CountingIn);
  Child("CountDownBegan/TimeOut")->SetActive(stage == Stage::TimedOut);
  if (stage == Stage::CountingIn) clipSecondsLeft = s_countDownAnimation->Restart(CountDownStart::kStartClip);
  if (stage == Stage::TimedOut) clipSecondsLeft = s_countDownAnimation->Restart(CountDownStart::kTimeOutClip);
}

void BattleTimerPanelController::OnFrame() {
  // Without a view the battle counts as not paused.
  const bool paused = view && view->IsPaused();
  s_countDownAnimation->PlaybackOf(CountDownStart::kStartClip).speed = paused ? 0 : 1;
  if (paused || stage == Stage::Stopped) return;
  BattleDataSource& battle = BattleDataSource::Instance();
  if (stage == Stage::Running) return battle.SetCurrentBattleTime(battle.CurrentBattleTime() - engine::Time::Delta());
  if ((clipSecondsLeft -= engine::Time::Delta()) > 0) return;
  if (stage == Stage::CountingIn) return EnterStage(Stage::Running);
  // Leaving TimedOut first keeps the next frame from ending the game again.
  EnterStage(Stage::Stopped);
  battle.EndTimerGame();
}

void BattleTimerPanelController::SetTimerShow() {
  // The cast drops the fraction, so 9.9 seconds are shown as 9.
  Find<engine::Text>("ChangeUIRoot/Content")->text =
      Ludra::Utils::TimeFormat(static_cast<int>(BattleDataSource::Instance().CurrentBattleTime()));
}

void BattleTimerPanelController::SetProgress(float shareLeft) {
  constexpr float s_minPos = -293;
  // The right edge moves left as time goes: a share of 1 gives 0, 0.5 gives -146.5 and 0 gives
  // -293.
  Find<engine::RectTransform>("ChangeUIRoot/Line/Line (1)")->SetOffsetMax({(1 - shareLeft) * s_minPos, 0});
}

void BattleTimerPanelController::CreatGoldUI() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  // A position that cannot be mapped puts the popup at the origin of p_root.
  const engine::Vec2 place =
      engine::ScreenToLocal(*p_root, engine::Vec2(battle.goldUIPosition)).value_or(engine::Vec2{});
  const auto popup = goldPopups.emplace_back(PopWidget(Ludra::UITag::GoldUIItem, p_root, place));
  popup->Child("Content")->Get<engine::Text>()->text = std::to_string(battle.goldUIValue);
  engine::Tween::Delay(this, BattleDataSource::AnimationPlay(popup->Get<engine::ClipPlayer>()), [this, popup] {
    std::erase(goldPopups, popup);
    PushWidget(popup);
  }).On(popup);
}
