/*
 * Drives the panel between choosing a ranking level and starting its battle. OnInit fills the
 * labels and shows the enter or the advert button, depending on the stamina left. Entering waits
 * for a clip, then starts the run's clock if no run is going, starts the battle and spends a
 * point. A watched advert refills the stamina and closes the panel, so the level has to be opened
 * again to be played. The close button, the advert and the round message all end in OnClose.
 */
#include "game/modes/ranking/ranking_level_enter.h"

#include "engine/animation/clip_player.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/side_mode_battle.h"
#include "game/services/analytics/kpt_ext.h"

using corvane::Player;

ENGINE_REGISTER(RankingLevelEnter, OnClickEnter, OnClickAd, OnClickClose);

namespace {

constexpr float kPressedOpacity = 0.6f;
constexpr std::string_view kEnterClip = "RankingLeveLEnterBtnAni", kCloseClip = "DungonDisappearAni";

void DimButton(engine::Button& button) {
  button.interactable = false;
  button.Object().GetOrAdd<engine::GroupAlpha>()->alpha = kPressedOpacity;
}

}  // namespace

void RankingLevelEnter::OnCreate() {
  engine::Bus::ListenPermanently(kRoundMessage, this, [this](engine::Action<> callBack) { OnActRefresh(callBack); });
}

void RankingLevelEnter::OnDestroy() {
  // A late advert answer must not reach a panel that has gone.
  advert.Cancel();
  // Both delayed calls capture `this`, so neither may outlive the panel.
  corvane::Game::CancelCall(tweenPower);
  corvane::Game::CancelCall(tween);
  engine::Tween::CancelOn(btnFlagLoading);
}

void RankingLevelEnter::OnInit(int serNum, int lvId) {
  Qel::Sound::SoundManager::Instance().Play("UI_TURN_OUT");
  for (const auto& part : {goEnterInfo, goPowerInfo}) part->SetActive(false);
  for (const auto& button : {btnEnter, btnAd}) button->Object().SetActive(false);
  stageId = lvId;
  this->serNum = serNum;
  const auto* level = Tables().GetLevelByID(lvId);
  // A level that is missing from the table, or whose fittedWeapon is 0, gets the rifle picture.
  gunImg->sprite = level && level->fittedWeapon != 0 ? sprite_shotGun : sprit_rifle;
  lvSerNum->text = std::to_string(serNum);
  targetScore->text = std::to_string(level ? level->rankTargetScore : 0);
  if (Player::Instance().IsStartCurRank()) {
    // The clock asks for the seconds anew on each tick, and each answer is also kept in
    // curConsumeTime.
    corTimer = Start(RankingManager::ShowRunTime(
        textTime, [this] { return curConsumeTime = RankingManager::SecondsSinceRunStart(); }));
  } else {
    textTime->text = RankingManager::strTip();
  }
  // One test picks both the info block and the button, so the two cannot disagree; both pairs were
  // hidden above.
  const bool rested = PhysicalContrl::physicalVaule > 0;
  (rested ? goEnterInfo : goPowerInfo)->SetActive(true);
  (rested ? btnEnter : btnAd)->Object().SetActive(true);
}

void RankingLevelEnter::OnClickEnter() {
  // The close button is locked because the battle starts only after the clip has played.
  btnClose->interactable = false;
  DimButton(*btnEnter);
  const float clipSeconds = powerAnimation ? powerAnimation->Play(kEnterClip) : 0;
  tweenPower = corvane::Game::DelayedCall(this, [this] { EnterStep(); }, clipSeconds);
}

void RankingLevelEnter::EnterStep() {
  Player& player = Player::Instance();
  // A run spans many levels. Only the first entry stamps the start time, so later levels go on
  // counting on the same clock.
  if (!player.IsStartCurRank()) {
    player.SetCurRankStartOrEnd(true);
    player.SetStartRankTime(corvane::Utils::timestamp());
  }
  Qel::Sound::PlayClick();
  StartSideModeBattle(stageId, SideMode::Ranking);
  OnPhysiclValueChange();
}

void RankingLevelEnter::OnPhysiclValueChange() { PhysicalContrl::SpendOne(); }

void RankingLevelEnter::ShowLoading(bool loading) {
  // This averages one full turn a second: 36000 / 100 = 360 degrees.
  constexpr float kSpinDegrees = -36000, kSpinSeconds = 100;
  btnFlagPlay->SetActive(!loading);
  btnFlagLoading->SetActive(loading);
  // Cancelling first stops the spin when loading ends, and keeps a second spin from being added to
  // a running one.
  engine::Tween::CancelOn(btnFlagLoading);
  if (loading) engine::Tween::RotateLocal(btnFlagLoading, {0, 0, kSpinDegrees}, kSpinSeconds);
}

void RankingLevelEnter::OnClickAd() {
  btnAd->interactable = false;
  if (btnFlagLoading->IsActive()) return;
  ShowLoading(true);
  Qel::Sound::PlayClick();
  advert.Start(this, kAdvertPatience, [this](bool watched) { OnAdvertAnswered(watched); });
}

void RankingLevelEnter::OnAdvertAnswered(bool success) {
  ShowLoading(false);
  if (!success) {
    engine::Bus::Broadcast("TIPS_OF_NOAD");
    // Only a failed advert gives the button back; after a watched one the panel closes.
    btnAd->interactable = true;
    return;
  }
  PhysicalContrl::Refill();
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_HP, corvane::RewardedAdType::Ranking_Power);
  OnClose(nullptr);
}

void RankingLevelEnter::OnClickClose() {
  Qel::Sound::PlayClick();
  OnClose(nullptr);
}

void RankingLevelEnter::OnClose(engine::Action<> callBack) {
  // The first call wins: exchange marks the panel as closing and returns the old value, so later
  // calls stop here.
  if (std::exchange(closing, true)) return;
  advert.Cancel();
  const auto clips = Get<engine::ClipPlayer>();
  const float clipSeconds = clips ? clips->Play(kCloseClip) : 0;
  const auto finish = [this, callBack] {
    if (callBack) callBack();
    Object().Destroy();
  };
  tween = corvane::Game::DelayedCall(this, finish, clipSeconds);
}

void RankingLevelEnter::OnActRefresh(engine::Action<> callBack) {
  // The closing clip takes time, and no level of the ended round may be entered while it plays.
  DimButton(*btnEnter);
  OnClose(std::move(callBack));
}
