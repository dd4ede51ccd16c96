/*
 * Holds what the result panels share: the balances, the claim buttons, a single payment and the
 * way out. Every payment passes through Pay, which succeeds once. A plain claim pays and leaves at
 * once, while a watched ad pays three times the rewards, lets the derived panel recount through
 * UpdateReward and leaves after a delay. s_timer serves both the automatic claim and that delay,
 * and OnExit cancels it.
 */
#include "game/hud/results/result_panel.h"

#include "engine/base/format.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/scene_name.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/framework/global_constans.h"

using corvane::KPTExt;

void ResultPanel::Init(engine::Ref<engine::SceneObject> root) {
  constexpr int kClaimThriceText = 60027, kTimes = 3;
  UISubController::Init(root);
  currencies = BattleDataSource::Instance().rewardList;
  Find<engine::Text>("Btn_Next/Text")->text =
      engine::Format(Global::GetLanguage(kClaimThriceText, "CLAIM x{0}"), kTimes);
  OnClick("CLAIM", [this] { OnClosePanel(); });
  OnClick("PlayAD", [this] { OnClosePanel(); });
  OnClick("Btn_Next", [this] { LookAD(); });
}

void ResultPanel::OnEnter() {
  const corvane::Player& player = corvane::Player::Instance();
  Find<engine::Text>("Gold/Text")->text = BattleDataSource::Numdispose(std::to_string(player.Dollars()));
  Find<engine::Text>("Diamond/Text")->text = BattleDataSource::Numdispose(std::to_string(player.Diamonds()));
}

void ResultPanel::OnFrame() {
  constexpr float s_Speed = 0.8f;
  Child("Sunny")->Rotate({0, 0, s_Speed});
}

void ResultPanel::OnExit() {
  s_timer.Cancel();
  GlobalDataSource::Instance().CancelRewardedAdState();
}

// Without the ad offer PlayAD only claims, and the panel claims by itself once the time is up.
void ResultPanel::SetADButtonActive(bool offered) {
  Child("Btn_Next")->SetActive(offered);
  Child("CLAIM")->SetActive(offered);
  Child("PlayAD")->SetActive(!offered);
  if (offered) return;
  s_timer = engine::Tween::Delay(this, Ludra::GlobalConstans::settlementUITime, [this] { OnClosePanel(); });
  // Unscaled, so a stopped time scale does not hold the claim up.
  s_timer.Unscaled().On(p_root);
}

bool ResultPanel::Pay(int magnification) {
  if (std::exchange(paid, true)) return false;
  BattleDataSource::Instance().ApplyRewardList(magnification);
  return true;
}

void ResultPanel::OnClosePanel() {
  if (Pay(1)) Leave();
}

void ResultPanel::LookAD() {
  GlobalDataSource::Instance().LoadAndShowRewardedAd({this, [this] { PayTripled(); }});
}

void ResultPanel::PayTripled() {
  constexpr int kTriple = 3;
  constexpr float kLeaveDelay = 2;
  // The ad may answer after the panel has gone or has been paid; then nothing is paid, logged or
  // shown.
  if (!IsAlive() || !Pay(kTriple)) return;
  KPTExt::LogRewardedAd(KPTExt::REWARDEDAD_TAG_DoubleReward, corvane::RewardedAdType::DoubleReward);
  Child("Btn_Next")->SetActive(false);
  Child("CLAIM")->SetActive(false);
  UpdateReward(kTriple);
  // Calls Leave directly, since OnClosePanel would stop at the spent Pay.
  s_timer = engine::Tween::Delay(this, kLeaveDelay, [this] { Leave(); }).On(p_root);
}

void ResultPanel::Leave() {
  Close();
  // Zero, whether from the switch being off or from the link itself, leads to the lobby.
  const int next = corvane::ContrastTest::IsAutoSwitchLevel() ? GlobalDataSource::Instance().AutoLinkNextLevel() : 0;
  if (next > 0) return GlobalDataSource::Instance().EnterLevel(next);
  BattleDataSource::Instance().SwitchScene(SceneName::GameScene);
  // Leaving has stopped every sound, and after a match the lobby leaves its theme to whatever ended it.
  GlobalDataSource::Instance().PlayMainBGMusic();
}
