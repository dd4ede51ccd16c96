/*
 * Runs the lobby's result panel from the first sound to the next level. OnCreate reads the level
 * and the highest level, OnFirstFrame connects the buttons, and showWinOrLose starts either the
 * short loss display or the timed chain of a win. In that chain SetWeaponUnLock and
 * InitSliderVaule prepare the state that CurrCuttingAniPlay and ShowUnlockPanel use a second or so
 * later. On the way out the map is shown before the panel is destroyed, and OnDestroy plays the
 * map's entrance.
 */
#include "game/hud/settlement/win_or_lose_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/battle/config/rewarded_item.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/settlement/countdown_settlement.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/progression/unlocks/unlock_panel_3d.h"
#include "game/progression/unlocks/unlock_progress_info.h"
#include "game/rewards/gifts/giving_weapons_panel.h"
#include "game/ui/kit/shop_camera.h"

using corvane::Player;
using engine::Tween;
using RewardedItemType = GlobalTypes::RewardedItemType;

ENGINE_REGISTER(WinOrLosePanel, OnClickReward, BackBtnOnClick, enterLevelOnClick, Replay);

namespace {

constexpr int kShortTrack = 20;
constexpr int kLastCoverLevel = 80;
constexpr float kFramesPerSecond = 60;

void PlaySound(std::string_view name) { Qel::Sound::SoundManager::Instance().Play(name); }

// Turns a frame number into clip time at 60 frames a second, so frame 42 is 0.7 seconds.
void SampleAt(engine::ClipPlayer& player, float frame) {
  if (const auto* clip = player.Default()) player.Sample(clip->name, frame / kFramesPerSecond);
}

}  // namespace

// Up to level 20 the track repeats after 10 levels, and beyond that after 20. Level 7 starts at
// frame 42, levels 10 and 20 at 63, level 25 at 28 and level 40 at 133.
int WinOrLosePanel::CuttingStart(int level) {
  const bool shortTrack = level <= kShortTrack;
  int place = shortTrack ? level % 10 : level % kShortTrack;
  // A remainder of 0 means the last place on the track, not the one before the first.
  if (place == 0) place = shortTrack ? 10 : kShortTrack;
  return (place - 1) * kFramesPerLevel;
}

void WinOrLosePanel::OnCreate() {
  ShopCamera::Attach(Object());
  animation = Get<engine::ClipPlayer>();
  const auto& proxy = Qel::Data::PlayerProxy::Instance();
  currLevel = proxy.param.choosenFieldID;
  MaxLevel = proxy.maxlevel();
  for (const auto& caption : {go_curr_EN, go_next_EN, go_countdown_EN}) caption->SetActive(true);
  // Gives the unlock panel its way back to this one as its host.
  if (unlockPanel3D) unlockPanel3D->winOrLose = this;
}

void WinOrLosePanel::OnFirstFrame() {
  constexpr int kTimed = 1;
  btnBack->clicked.Add(this, [this] { BackBtnOnClick(); });
  fail_Home->clicked.Add(this, [this] { BackBtnOnClick(); });
  for (const auto& button : {CurrentLevelBtn, NextLevelBtn, nextLevelBtnCountDown}) {
    button->clicked.Add(this, [this] { enterLevelOnClick(); });
  }
  replay_Win->clicked.Add(this, [this] { Replay(); });
  btnReward->clicked.Add(this, [this] { OnClickReward(); });
  const auto* challenge = Tables().GetChallengeDataByID(currLevel);
  if (challenge && challenge->ConstraintType == kTimed) {
    NextLevelBtn->Object().SetActive(false);
    replay_Win->Object().SetActive(false);
    nextLevelBtnCountDown->Object().SetActive(true);
  }
  SetCurrency();
}

void WinOrLosePanel::OnDestroy() {
  sliderTween.Cancel();
  ReturnToMap(false);
}

void WinOrLosePanel::OnFrame() {
  // Brings the widgets back once the weapon panel has been destroyed, which shows here as an empty
  // reference.
  if (covered && !unlockPanel3D) CoverWithWeapons(false);
}

void WinOrLosePanel::CoverWithWeapons(bool cover) {
  covered = cover;
  for (const auto& part : coveredByWeapons) part->SetActive(!cover);
}

void WinOrLosePanel::SetCurrency() {
  CoinTxt->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
  diamondTxt->text = Global::CurrencyScaleConversion(Player::Instance().Diamonds());
}

void WinOrLosePanel::SetScrollViewActive(bool able) {
  if (unlockPanel3D) unlockPanel3D->SetscrollView3DActive(able);
}

void WinOrLosePanel::showWinOrLose(const Qel::Data::PlayerShootParam& param, engine::Action<> tryMore) {
  constexpr float kStepDelay = 1, kUnlockDelay = 1.3f;
  param_ = param;
  doJob = std::move(tryMore);
  won = param.winLose == Qel::Data::WinOrLose::Win;
  PlayResultSound(won, "SE_CLASSIC_RESULT_WIN");
  if (!won) {
    txtScoreFail->text = std::to_string(param.score);
    animation->Play("FailAnimationNew");
    return;
  }
  PlayParachuteAni();
  SetWeaponUnLock();
  // With MaxLevel 12, winning 12 shows 12 and its step is animated after a second. Winning 8 again
  // shows 13, and the track stands still.
  shownLevel = currLevel == MaxLevel ? currLevel : MaxLevel + 1;
  InitSliderVaule(shownLevel);
  winAni->Play("WinRewardAni");
  Later(kStepDelay, [this] {
    if (currLevel == MaxLevel) CurrCuttingAniPlay(shownLevel);
  });
  // Comes 0.3 seconds after the track's step starts, so the two overlap.
  Later(kUnlockDelay, [this] { ShowUnlockPanel(); });
}

// The first item settles whether the whole list counts as currency or as weapons. Amounts are
// added to the members, so 100 and 50 dollars make 150, and a second call would count them again.
// The win buttons stay hidden until ShowUnlockPanel has finished; a level without rewards leaves
// them alone.
void WinOrLosePanel::SetWeaponUnLock() {
  constexpr int kDollars = 1, kDiamonds = 2;
  const auto* row = Tables().GetLevelByID(currLevel);
  const auto items = row ? RewardedItem::GetRewardedItem(row->rewardedItems) : std::vector<RewardedItem>{};
  if (items.empty()) return;
  if (items.front().type == RewardedItemType::CurrencyItem) {
    itemType = RewardedItemType::CurrencyItem;
    for (const RewardedItem& item : items) {
      if (item.subType == kDollars) dollarsReward += item.num;
      if (item.subType == kDiamonds) diamondReward += item.num;
    }
  } else {
    itemType = RewardedItemType::WeaponItem;
    std::vector<int> weapons;
    for (const RewardedItem& item : items) weapons.push_back(item.subType);
    if (unlockPanel3D) unlockPanel3D->BatchActive(std::move(weapons));
  }
  isUnlock = true;
  ShowWinButtons(false);
}

void WinOrLosePanel::ShowWinButtons(bool shown) {
  for (const auto& button : {replay_Win, NextLevelBtn, btnBack}) button->Object().SetActive(shown);
}

engine::Ref<UnlockProgressInfo> WinOrLosePanel::SliderFor(int level) const {
  return level <= kShortTrack ? sliderOne : sliderSecond;
}

// Shows the track that covers the level and hides the other. It must run before
// CurrCuttingAniPlay, which does nothing until `sliderAnimation` is set.
void WinOrLosePanel::InitSliderVaule(int level) {
  const auto slider = SliderFor(level);
  (slider == sliderOne ? sliderSecond : sliderOne)->Object().SetActive(false);
  slider->Object().SetActive(true);
  // The value returned is used as a frame of the clip, not as seconds.
  endVaule = slider->SetButtonInfo(level);
  sliderAnimation = slider->Object().Get<engine::ClipPlayer>();
  if (sliderAnimation) SampleAt(*sliderAnimation, static_cast<float>(endVaule));
}

void WinOrLosePanel::CurrCuttingAniPlay(int level) {
  constexpr float kSpeed = 0.2f;
  if (!sliderAnimation) return;
  const float start = static_cast<float>(CuttingStart(level));
  // Seven frames at a fifth of normal speed take 7 / 60 / 0.2, about 0.58 seconds.
  const float seconds = kFramesPerLevel / kFramesPerSecond / kSpeed;
  sliderTween = Tween::Value(this, start, start + kFramesPerLevel, seconds, [this](float frame) {
                  if (sliderAnimation) SampleAt(*sliderAnimation, frame);
                }).On(&Object());
}

void WinOrLosePanel::ShowUnlockPanel() {
  constexpr float kReveal = 0.1f;
  if (!isUnlock) return;
  const auto slider = SliderFor(shownLevel);
  // `opening` is the length that the later steps are timed by: at 1.2 seconds the sounds come at
  // 0.4 and 0.6 and the reward at 1.3.
  const float opening =
      slider->PlayAni(shownLevel <= kLastCoverLevel ? TreasureBoxAni::CoverOpen : TreasureBoxAni::BoxOpen);
  Later(opening / 3, [] { PlaySound("SE_OPEN_BOX"); });
  Later(opening / 2, [] { PlaySound("SE_MISSION_BRONZE"); });
  Later(opening + kReveal, [this] {
    if (unlockPanel3D) {
      unlockPanel3D->Object().SetActive(true);
      if (itemType == RewardedItemType::CurrencyItem) {
        unlockPanel3D->RewardCurrency(dollarsReward, diamondReward);
      } else {
        CoverWithWeapons(true);
        unlockPanel3D->PopupAni();
      }
    }
    // Outside the check above, so the buttons return even when there is no unlock panel.
    ShowWinButtons(true);
  });
}

void WinOrLosePanel::PlayParachuteAni() {
  btnReward->Object().SetActive(false);
  if (!OffersParachute(currLevel, MaxLevel)) return;
  // The offer counts as soon as it is shown, whether or not the player takes it.
  CountParachute();
  btnReward->Object().SetActive(true);
  PlayClip(animation, "WinRewardParachute", 0.2f);
}

void WinOrLosePanel::OnClickReward() {
  settle->Object().SetActive(true);
  settle->isWinPanel = true;
  settle->ThreeStarCurrency(currLevel);
  settle->PalyEnterAni();
  // Hidden after the press, so the bonus is opened once from this button.
  btnReward->Object().SetActive(false);
}

void WinOrLosePanel::BackBtnOnClick() {
  // While `isUnlockWeapon` is set, going back closes only the weapon panel and this one stays
  // open.
  if (isUnlockWeapon) {
    if (unlockPanel3D) unlockPanel3D->Object().Destroy();
    return;
  }
  ShowMapView(false);
  Object().DestroyNow();
  // The panel is already destroyed here, so only static calls that touch no member may follow.
  NotifyLobby();
}

// A win leads to the next level. After a loss the same level is played again through `doJob`,
// unless `physicalVaule` is used up; then LevelSwitch leads back to that level's own panel.
void WinOrLosePanel::enterLevelOnClick() {
  ShowMapView(false);
  if (won) return LevelSwitch(currLevel + 1);
  if (PhysicalContrl::physicalVaule <= 0) return LevelSwitch(currLevel);
  if (doJob) doJob();
}

void WinOrLosePanel::Replay() {
  ShowMapView(false);
  if (won && doJob) doJob();
}

void WinOrLosePanel::LevelSwitch(int level) {
  constexpr float kWait = 2.3f;
  Global::SetCurrLevel(level);
  // The call has to outlive the panel destroyed on the next line, so it has no owner, captures
  // only the level and runs a static method.
  UIManager::cor = corvane::Game::DelayedCall(nullptr, [level] { OnPhysicalVauleNone(level); }, kWait);
  Object().DestroyNow();
  NotifyLobby();
}

void WinOrLosePanel::OnPhysicalVauleNone(int level) {
  const int rows = static_cast<int>(Tables().ChallengeData.size());
  // Keeps the level inside the table: with 200 rows, 200 becomes 199.
  if (level >= rows) level = rows - 1;
  const auto* challenge = Tables().GetChallengeDataByID(level);
  const bool ratingStep = challenge && Global::assessmentLevel() == challenge->ID;
  // A gift that is due takes the place of the next panel.
  if (!GivingWeaponsPanel::OpenIfDue(level, ratingStep)) OpenNextPanel(level, true);
  UIManager::cor = {};
}

void WinOrLosePanel::Later(float seconds, std::function<void()> call) {
  // Bound to the panel, unlike the call in LevelSwitch, because the callbacks given here use its
  // members.
  Tween::Delay(this, seconds, std::move(call)).On(&Object());
}
