/*
 * Hands out rewards during a battle: the prize for watching an advert, the item drawn before the
 * level, and the effects of items that slow targets or widen the shotgun's spread. The advert's
 * prize is chosen once from the level, shown in a box while the battle is paused, and granted when
 * the player takes it, after which the battle resumes. A drawn weapon replaces the player's own,
 * which is remembered so that it can be put back. The spread and the gold rate can each come from
 * two sources, so their values are combined here and the crosshair or the badges are redrawn to
 * match.
 */
#include "game/rewards/draw/reward_info_contrl.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/render/effects/world_sprite.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_page.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/pause/pause_ctrl.h"
#include "game/hud/waves/target_state_contrl_ui.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/rewards/draw/random_draw_manager.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/targets/model/target_manager.h"

using corvane::Player;
using engine::Routine;
using engine::Tween;

namespace {

constexpr int kExtraSeconds = 15;
constexpr int kExtraBullets = 2;
constexpr int kAdvertRange = 3;
constexpr float kSlowedSpeed = 0.7f;
constexpr float kAdvertPatience = 3;
constexpr float kFlightSeconds = 0.5f;
constexpr float kStepSeconds = 0.3f;
constexpr int kTimedConstraint = 1;

int LevelId() { return Qel::Data::PlayerProxy::Instance().param.choosenFieldID; }
// The chosen level must have a row in the table, as the row is used without a check.
GlobalTypes::WeaponType LevelWeaponType() {
  return GlobalTypes::WeaponType{Tables().GetLevelByID(LevelId())->fittedWeapon};
}
bool IsTimedLevel() { return Tables().GetChallengeDataByID(LevelId())->ConstraintType == kTimedConstraint; }
void PlaySound(std::string_view name) { Qel::Sound::SoundManager::Instance().Play(name); }

/// Whether the page of that picture is on the device, sending it if not. The gold badges and the widened spread's
/// rings show in few battles, and their page is not held in those where none shows; when one does, the page goes in
/// parts, with no decoded copy of it beside what the battle holds.
bool IsSent(const engine::Asset<engine::Sprite>& picture) {
  const auto page = std::dynamic_pointer_cast<engine::SpritePage>(picture->GetTexture());
  // A texture that is not a page counts as sent, and so does any page before graphics have
  // started, so Sent() cannot wait for something that will not come.
  if (!page || page->IsOnDevice() || !engine::Graphics::IsStarted()) return true;
  engine::SpritePage::SendInParts(page);
  return false;
}

/// Until the page of that picture is on the device: the picture shows a few frames late, and no frame waits for it.
engine::Wait Sent(engine::Asset<engine::Sprite> picture) {
  // The lambda holds the picture itself, which keeps it alive for as long as the wait lasts.
  return engine::Until([picture = std::move(picture)] { return IsSent(picture); });
}

}  // namespace

ENGINE_REGISTER(RewardInfoContrl, OnClickAD, OnReceive);

void RewardInfoContrl::Verify() {
  getReward->Require({"rewardShowOpenAni", "rewardShowCloseAni"});
  rewardAni->Require({"rewardWeaponAni", "rewardWeaponCloseAni"});
}

void RewardInfoContrl::OnCreate() {
  engine::Bus::Listen("AIM_CANCEL_HIDE_BUFF_ICON", this, [this](bool show) { AimCancelHideBuff(show); });
}

void RewardInfoContrl::OnFirstFrame() {
  Init();
  btnAD->SetActive(false);
}

void RewardInfoContrl::OnFrame() {
  // Repeated each frame, so the timer stays off even if other code turns it on during the pause.
  // Nothing here turns it on again.
  if (Pause && IsTimedLevel()) View().timerEnable = false;
}

// Looks upwards on each call and uses the result unchecked, so this object must sit under a
// ShootView.
ShootView& RewardInfoContrl::View() const { return *Object().GetInParents<ShootView>(); }

void RewardInfoContrl::Init() {
  using enum Enum_RewardItemType;
  const bool shotgun = LevelWeaponType() == GlobalTypes::WeaponType::Shotgun;
  // For any other kind of weapon, Type and the icon stay as they were.
  if (!shotgun && LevelWeaponType() != GlobalTypes::WeaponType::Riflt) return;
  const bool hasWaves = View().GetMaxRound(LevelId()) != 0;
  // The time limit is tested before the waves, so a timed shotgun level with waves offers time. A
  // rifle level gets bullets even when it is timed.
  Type = shotgun && IsTimedLevel() ? Time : shotgun && hasWaves ? AttackRange : Bullet;
  offerIcon->sprite = Type == Time ? sprite_time : Type == AttackRange ? sprite_attackRange : sprite_bullet;
}

void RewardInfoContrl::OnSettle() { btnAD->SetActive(false); }

void RewardInfoContrl::PauseOr_Start(bool isPause) { engine::Time::SetScale(isPause ? 0 : 1); }

void RewardInfoContrl::OnClickAD() {
  if (!corvane::AdManager::IsInitialized()) return;
  const auto answer = [this](bool watched, const std::string&, int) {
    // An advert that was not watched gives nothing and leaves the button up, since only
    // ShowExtra() hides it.
    if (!watched) return;
    corvane::KPTExt::LogRewardedAd("", corvane::RewardedAdType::IN_BATTLE);
    Start(ShowExtra());
  };
  corvane::AdManager::instance->LoadAndShowRewardedAd({this, answer}, kAdvertPatience);
}

Routine RewardInfoContrl::ShowExtra() {
  btnAD->SetActive(false);
  go_time->SetActive(Type == Enum_RewardItemType::Time);
  go_bullet->SetActive(Type == Enum_RewardItemType::Bullet);
  go_attackRange->SetActive(Type == Enum_RewardItemType::AttackRange);
  RandomDrawManager::TurnLight(lightCircul);
  PlaySound("SE_OPEN_BOX");
  co_await engine::Seconds(getReward->Play("rewardShowOpenAni"));
  // The pause starts once the opening clip has run, and lasts until Receive() lifts it.
  View().pauseCtrl->PauseOrStart(true);
}

void RewardInfoContrl::OnReceive() {
  // A second tap during the closing clip would start Receive() again and grant the prize twice.
  if (!getReward->IsPlaying("rewardShowCloseAni")) Start(Receive());
}

Routine RewardInfoContrl::Receive() {
  co_await engine::Seconds(getReward->Play("rewardShowCloseAni"));
  if (Type == Enum_RewardItemType::AttackRange) {
    co_await ReceiveAttackRange();
  } else if (Type != Enum_RewardItemType::None) {
    const bool isTime = Type == Enum_RewardItemType::Time;
    co_await Tween::Move(go_ball, (isTime ? pos_time : pos_bullet)->Position(), kFlightSeconds);
    // Granted when the ball arrives. The shrinking after it is not awaited, so the battle resumes
    // while the ball still fades.
    isTime ? View().OnRewardTime(kExtraSeconds) : View().OnRewardBulltes(kExtraBullets);
    Tween::Scale(go_ball, 0, kStepSeconds);
    PlaySound("SE_BINGOBOARD");
  }
  // Reached for each type, None included, so closing the box always lifts the pause.
  View().pauseCtrl->PauseOrStart(false);
  rewardBG->SetActive(false);
}

Routine RewardInfoContrl::ReceiveAttackRange() {
  constexpr float kSecondsToCrosshair = 0.2f;
  mReceiveADAttackRange = true;
  IsSent(crosshairCircle);  // Sent while the ball flies to the crosshair.
  crosshairObj = View().shooter ? View().shooter->Go_Crosshair : nullptr;
  co_await Tween::MoveLocal(go_ball, {}, kSecondsToCrosshair);  // The crosshair is always in the middle of the screen.
  PlaySound("SE_BINGOBOARD");
  co_await Tween::Scale(go_ball, 0, kStepSeconds);
  // The item's range is read after the flight, so one used in the meantime counts: an item of 2
  // gives 3 * 2 = 6, and no item gives 3 * 1 = 3.
  SetRangeRatio(kAdvertRange * std::max(mUseItemAttackRange, 1));
}

void RewardInfoContrl::OnReceiveRewardSpeedCut() { Start(SlowTargets()); }

Routine RewardInfoContrl::SlowTargets() {
  co_await Tween::Move(go_ball, pos_speedCut->Position(), kFlightSeconds);
  Tween::Scale(go_ball, 0, kStepSeconds);
  const auto targets = TargetManager::Instance();
  // Covers round 0 up to and including MaxRound, so rounds still to come are slowed as well.
  for (int round = 0; round <= ShootMediator::Current()->MaxRound; ++round)
    targets->ChangeRoundAnimSpeed(round, kSlowedSpeed);
  if (const auto signs = View().targetStateContrlUI) signs->OnChangeTargetSpeed();
  PlaySound("SE_BINGOBOARD");
  targets->SetDestroyDelay(View().CurPlayer().curRound);
}

void RewardInfoContrl::UseItemAddAttackRange(int range) {
  crosshairObj = View().shooter ? View().shooter->Go_Crosshair : nullptr;
  mUseItemAttackRange = range;
  // On top of the advert's prize the item multiplies the ratio in force: 3 with an item of 2
  // becomes 6. Alone it sets the ratio to its own range.
  SetRangeRatio(mReceiveADAttackRange ? std::ceil(Player::Instance().ShotgunRangeRatio() * range) : range);
}

void RewardInfoContrl::UseItemReduceAttackRange() {
  // Cleared before the crosshair is redrawn, since ReplaceCrossHair() chooses the rings by this
  // field.
  const int itemRange = std::exchange(mUseItemAttackRange, 0);
  if (!mReceiveADAttackRange) return SetRangeRatio(1);
  // Divides the item's share out again, so 6 with an item of 2 goes back to 3. Without an item the
  // advert's own range is set.
  SetRangeRatio(itemRange > 0 ? std::ceil(Player::Instance().ShotgunRangeRatio() / itemRange) : kAdvertRange);
}

void RewardInfoContrl::SetRangeRatio(float ratio) {
  // The spread changes at once, while the crosshair may follow a few frames later. It reads the
  // fields after its wait, so it shows the state of that moment.
  Player::Instance().SetShotgunRangeRatio(ratio);
  Start(ReplaceCrossHair());
}

Routine RewardInfoContrl::ReplaceCrossHair() {
  if (!IsSent(crosshairCircle)) co_await Sent(crosshairCircle);
  // Only the crosshair that a widened spread was given to: a temporary weapon's keeps its own sprites.
  if (!crosshairObj) co_return;
  for (const auto& part : crosshairObj->GetAllInChildren<engine::WorldSprite>()) {
    // Rings follow the item first and fall back to the plain circle. The other parts change only
    // after the advert's prize, so an item alone leaves the point as it was.
    if (engine::Contains(part->Object().Name(), "Ring")) {
      part->sprite = mUseItemAttackRange > 0 ? crosshairItemCircle : crosshairCircle;
    } else if (mReceiveADAttackRange) {
      part->sprite = crosshairPoint;
    }
  }
}

void RewardInfoContrl::OnObtainsTheReward() {
  const int drawn = RewardRandomInfo::GetRewardItemID(LevelId());
  OnObtainsTheReward(RewardRandomInfo::GetRewardType(drawn), drawn);
}

void RewardInfoContrl::OnObtainsTheReward(LotteryResults rewardResult, int rewardId) {
  rewardID = rewardId;
  if (rewardResult == LotteryResults::RewardBuff) OnRewardBuff(rewardId == RewardRandomInfo::kDoubleGold ? 2 : 3);
  if (rewardResult != LotteryResults::RewardWeapon) return;
  if (!corvane::ContrastTest::IsUseLevelItem()) {
    Start(FlyAndLendWeapon());
    return;
  }
  // While an item's weapon is held, the weapon in use is not the player's own; that one is then
  // the id kept in UIManager.
  const bool holdsAnItem = View().CurPlayer().HasTempWeapon() && UIManager::CurrUseWeapon() > 0;
  LendWeapon(holdsAnItem ? UIManager::CurrUseWeapon() : Player::Instance().GetWeaponInUse(LevelWeaponType()));
}

Routine RewardInfoContrl::FlyAndLendWeapon() {
  ShowDiagram(*weapon->Get<engine::Image>(), rewardID);
  co_await engine::Seconds(rewardAni->Play("rewardWeaponAni"));
  co_await Tween::Move(weapon, posWeapon->Position(), kStepSeconds);
  rewardAni->Play("rewardWeaponCloseAni");
  // The weapon in use is read only after the flight, so a change made during it is respected.
  LendWeapon(Player::Instance().GetWeaponInUse(LevelWeaponType()));
}

void RewardInfoContrl::LendWeapon(int ownWeapon) {
  // After an item's weapon the loan is renewed, and the weapon in use is then the lent one itself.
  const int stored = UIManager::CurrUseWeapon();
  // With 12 lent and in use and 4 stored, ownWeapon becomes 4. Without this the lent 12 would be
  // remembered as the player's own.
  if (ownWeapon == rewardID && stored > 0) ownWeapon = stored;
  Player::Instance().SetWeaponInUse(rewardID);
  UIManager::SetCurrUseWeapon(ownWeapon);
  PlaySound("SE_READY");
  // Everything is captured by value, because the swap reports back after this method has returned.
  const auto swapped = [ownWeapon, stored, level = LevelId()](bool succeeded) {
    if (!succeeded) {
      // Undoes both assignments made before the swap. The level's draw is not reset on this path.
      Player::Instance().SetWeaponInUse(ownWeapon);
      return UIManager::SetCurrUseWeapon(stored);
    }
    // Written once more, so that it holds whatever the swap itself stored there.
    UIManager::SetCurrUseWeapon(ownWeapon);
    RewardRandomInfo::Reset(level);
  };
  Start(StaticObjectManager::SwapWeapon(rewardID, true, true, {nullptr, swapped}));
}

Routine RewardInfoContrl::ShowDrawnGold(int rate) {
  if (!buff1) co_return;
  // The gold badges share one page, so waiting for this picture serves the other rates too.
  co_await Sent(sprite_x2);
  ChangeBuffx(*buff1_multiple, rate);
  co_await Tween::Scale(buff1, 1, kStepSeconds);
  co_await Tween::Move(buff1, posBuff->Position(), kStepSeconds);
  co_await AddGoldRate(rate, buff1, buff2, buff2_multiple);
}

Routine RewardInfoContrl::ShowItemGold(int rate, engine::Vec3 pos) {
  if (!buff1 || !buff2) co_return;
  co_await Sent(sprite_x2);
  buff2->SetPosition(pos);
  ChangeBuffx(*buff2_multiple, rate);
  co_await Tween::Scale(buff2, 1, kStepSeconds);
  co_await AddGoldRate(rate, buff2, buff1, buff1_multiple);
}

Routine RewardInfoContrl::AddGoldRate(int rate, ObjectRef come, ObjectRef other,
                                      engine::Ref<engine::Image> otherMultiple) {
  constexpr float kPulseScale = 1.2f;
  // The old rate tells whether a badge is already up. With 2 in force and 3 coming, the total
  // becomes 6, the new badge shrinks to nothing and the other one pulses and then shows 6. With 1
  // in force, the new badge pulses and stays.
  const bool merges = std::exchange(totalGoldRate, totalGoldRate * rate) > 1;
  if (merges) come->SetLocalScale(0);
  co_await Tween::Scale(merges ? other : come, kPulseScale, kStepSeconds).PingPong(1);
  if (merges) ChangeBuffx(*otherMultiple, totalGoldRate);
}

void RewardInfoContrl::ChangeBuffx(engine::Image& multiple, int rate) const {
  // 4 and 6 arise from merging: 2 * 2 and 2 * 3.
  multiple.sprite = rate == 3 ? sprite_x3 : rate == 4 ? sprite_x4 : rate == 6 ? sprite_x6 : sprite_x2;
}

void RewardInfoContrl::AimCancelHideBuff(bool show) {
  for (const ObjectRef& badge : {buff1, buff2}) {
    // Only a badge at full size is switched. One merged away has a scale of 0, and one still
    // growing is below 1, so both are left alone.
    if (badge && badge->LocalScale().x >= 1) badge->SetActive(show);
  }
}
