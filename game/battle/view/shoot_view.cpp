/*
 * Runs a battle from loading to its rounds, waves and pauses. `StartLoad` builds the scene through
 * `LoadScene`, which hands the player to the shooter; the shooter's answer, `OnShootReady`, then
 * leads to the first full round. A timed level waits for a count-in, a level with waves for the
 * ready animation, and a plain one starts at once. `NewRoundStart` readies the next shot, and
 * `readyForRoundStart` carries the news that a wave is due to `OnWaveChange`. The current round is
 * read from the mediator's player whenever it is needed, so delayed callbacks see its value at
 * that moment.
 */
#include "game/battle/view/shoot_view.h"

#include "game/battle/flow/battle_read_ahead.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/render/sprite_page.h"
#include "engine/routine/time.h"
#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "engine/widget/text.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/config/round_target.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/grenades/grenade_attack_range_ctrl.h"
#include "game/battle/projectile/arrow_manager.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/field_manager.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/wind/ui_wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/core/global.h"
#include "game/core/input/input_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/tasks/coroutine_hosts.h"
#include "game/core/tasks/mono_async_task.h"
#include "game/core/utils/orrin_utils.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/clocks/count_down_start.h"
#include "game/hud/clocks/game_count_down.h"
#include "game/hud/pause/pause_manager.h"
#include "game/hud/tips/touch_tips_manager.h"
#include "game/hud/waves/target_state_contrl_ui.h"
#include "game/lobby/shell/game_view.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/progression/weapons/weapon_systerm_enter.h"
#include "game/rewards/draw/reward_info_contrl.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/targets/birds/level_flock_controller.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/pools/text_pool.h"

namespace {

using Constants::TemporaryWeaponType;
using engine::Tween;

constexpr float kCountInSeconds = 4;

// The weapon is recorded as in use before the swap runs, so a caller that wants the previous one
// must read it first. `swapped` hears how the swap went and may be null.
void Arm(int weaponID, engine::Action<bool> swapped) {
  corvane::Player::Instance().SetWeaponInUse(weaponID);
  Qel::Sound::SoundManager::Instance().Play("SE_READY");
  CoroutineProvider::Instance().Start(StaticObjectManager::SwapWeapon(weaponID, false, false, std::move(swapped)));
}

void SetPaused(const Tween& tween, bool paused) { paused ? tween.Pause() : tween.Resume(); }

/// The wind changes at the first request and then at every `interval`th; with 0 it never changes again.
bool IsWindDue(int request, int interval) { return interval == 0 ? request == 1 : (request - 1) % interval == 0; }

}  // namespace

PlayerInfo& ShootView::CurPlayer() const { return *mMediator->CurPlayer; }

bool ShootView::HasWaves() const { return mMediator->MaxRound > 0; }

bool ShootView::IsTimed() const { return CurPlayer().IsTimed(); }

// The bus messages are bound here, and the optional widgets start hidden.
void ShootView::OnCreate() {
  engine::Bus::ListenPermanently("CANCEL_ANIM_SLOW_DOWN", this, [this](int rate) { CancelSlowDown(rate); });
  engine::Bus::ListenPermanently("CreatGrenadeAttackRange", this, [this] { CreatGrenadeAttackRange(); });
  if (itemEffect) itemEffect->alpha = 0;
  if (useItemListTran) useItemListTran->SetActive(false);
  if (gunAttributeInfo) gunAttributeInfo->SetActive(false);
  // Takes the lobby's choice and puts it back to true, so a false holds for one battle only.
  IsOpenWindScrene = std::exchange(GameView::IsOpenWindEnter, true);
}

// Uses `shooter` without a check, so `LoadScene` must have found it by now.
void ShootView::OnFirstFrame() {
  btnCancel = cancleAndroid;
  CreatGuidePanel(false, nullptr);
  shooter->OnStatusChanged = {this, [this](Shoot_Status state) {
                                ShopDisableRiflt(state);
                                CancelBtnContrlRifle(state);
                              }};
  // A dungeon shows the weapon button outright; elsewhere `SetWeaponSysEnable` decides.
  s_oldBtn_weaponActive = DungonManager::Instance().IsDungon;
  s_oldBtn_weaponActive ? btn_weapon->SetActive(true) : SetWeaponSysEnable();
  // Puts the clock on show with its full time before it starts to run.
  if (IsTimed()) SetCountDown(0);
  UIManager::HandleTempCurrency();
  UIManager::UIGetItems.clear();
  if (corvane::ContrastTest::AddGameMate() && btnMateSkillInfo) {
    btnMateSkillInfo->clicked.Add(this, [] { engine::Bus::Broadcast("ON_SHOW_SKILLINFO"); });
  }
}

void ShootView::OnFrame() {
  // `timerEnable` stays false until the count-in is over, so no time is lost while the player
  // waits. A pause stops the sum without resetting it.
  if (!timerEnable || paused) return;
  elapsedTime += engine::Time::Delta();
  SetCountDown(elapsedTime);
  OnElapsedTimeUpdate(elapsedTime);
}

void ShootView::OnDestroy() {
  ObjectPool::GetInstance().OnClear();
  BaseShootView::OnDestroy();
  // The view may go before `LoadScene` has found the shooter, hence the check.
  if (shooter) shooter->OnStatusChanged = nullptr;
  // The callbacks of the first two use this view, so they must not fire after it is gone.
  for (const Tween& tween : {tweenAniStart, m_ctrlDelayCall, tweenDungonSettle}) tween.Cancel();
  // Both maps are static and would otherwise carry their entries into the next battle.
  StaticObjectManager::muzzleEffectDic.clear();
  StaticObjectManager::muzzleBulletEffectDic.clear();
}

void ShootView::PreloadPages() {
  // The scope's pages go as a rifle is raised, and the screen's crack, which shows only as a battle is lost, when it
  // is first drawn.
  for (const char* topic : {"hud", "aiming", "effects"}) engine::SpritePage::Preload(topic);
}

// The order matters: `sceneDone` is stored before `LoadScene` calls it, and the flock joins the
// target group before the scene loads but lets its spare birds go only afterwards. `challengeCfg`
// is kept by address and read again in `DrawReward`, so the row must outlive the loading.
void ShootView::StartLoad(engine::Action<> finished, const corvane::ChallengeDataDefine& challengeCfg,
                          const corvane::FieldDataDefine& fieldCfg,
                          const corvane::FieldShapeDataDefine& fieldShapeCfg) {
  constexpr int kWindValues = 50;
  PreloadPages();
  proChallengData = &challengeCfg;
  fieldMgr = FieldManager::Create();
  WindManager::Instance().Init(kWindValues);
  WindManager::Instance().Calm();
  targetMgr = TargetManager::Instance(mMediator);
  sceneDone = std::move(finished);

  const corvane::LevelDefine& level = mMediator->Level();
  weaponType = GlobalTypes::WeaponType{level.fittedWeapon};
  transTarget = engine::SceneObject::Create("TargetGroup");
  // The group stands at position plus offset, so a posX of 2 with an offsetX of 0.5 gives 2.5. In
  // an animal level it stays where it was created.
  if (GlobalTypes::GameType{level.gameType} != GlobalTypes::GameType::Animal) {
    transTarget->SetPosition({level.posX + level.offsetX, level.posY + level.offsetY, level.posZ + level.offsetZ});
    transTarget->SetLocalEuler({level.rotX, level.rotY, level.rotZ});
  }
  const engine::Ref<LevelFlockController> flock = AddFlock(level, fieldShapeCfg);
  LoadScene("BG/" + engine::ToLower(fieldShapeCfg.ResourceName), fieldCfg, fieldShapeCfg);
  if (flock) {
    engine::Bus::Broadcast("GetLevelFlock", flock);
    flock->ReleaseNoStandBird();  // Only now has every perch had its pick.
  }
  loadUI(challengeCfg);
  PrventMultipleCall::reset();
}

// Null when the level has no birds. The level's own flock ID wins over the shape's, and 0 defers
// to the shape. If no row with a fly area is found, the flock is still returned, but without
// `InitFlock`.
engine::Ref<LevelFlockController> ShootView::AddFlock(const corvane::LevelDefine& level,
                                                      const corvane::FieldShapeDataDefine& shape) {
  if (level.birdCount <= 0) return nullptr;
  const auto flock = transTarget->Add<LevelFlockController>();
  const int id = level.birdFlockID != 0 ? level.birdFlockID : shape.birdFlockID;
  const corvane::BirdFlockDefine* row = id > 0 ? Tables().GetBirdFlockByID(id) : nullptr;
  if (row && !row->BirdFlyArea.empty()) flock->InitFlock(*row, level.birdCount);
  return flock;
}

void ShootView::LoadScene(const std::string& ab_SceneFileName, const corvane::FieldDataDefine& fieldCfg,
                          const corvane::FieldShapeDataDefine& fieldShapeCfg) {
  windUI->OnInit();
  // From here on `shooter` is set; the hooks below and in `RegisterUI` depend on it.
  shooter = mTransShooter->Get<Shooter>();
  // A scene file without a matching asset name passes an empty string.
  shooter->SetPos(OrrinUtils::findAssetName(ab_SceneFileName, '@').value_or(""), fieldCfg);
  shooter->camTrack->CameraTrackFinished = trackCameraEvent;
  fieldMgr->LoadBG(fieldCfg, fieldShapeCfg, GameType::TargetPractice);
  targetMgr->load(fieldCfg.RoundFactorGroupID, fieldCfg.Mark, fieldMgr->mField, static_cast<int>(mMediator->gameType),
                  fieldShapeCfg.ShaowType);
  // Runs later from a queue, so it first asks whether the view still lives. It holds
  // `fieldShapeCfg` by reference, and that row must stay valid until then.
  const auto handOverPlayer = [this, &fieldShapeCfg] {
    if (!IsAlive()) return;
    shooter->SetPlayer(GameType::TargetPractice, mMediator->CurPlayer, fieldMgr, this, fieldShapeCfg,
                       {nullptr, [self = engine::Ref<ShootView>(this)] { self->OnShootReady(); }});
  };
  Qel::Util::MonoAsyncTask::Instance().QueueOnMainThread({this, handOverPlayer});
  Start(ReadBattleAhead(targetMgr, Tables().GetWeaponByid(corvane::Player::Instance().GetWeaponInUse(weaponType))));
  // The listener hears that the scene is there before the first round is prepared and the quit
  // hooks are set.
  sceneDone();
  PrepareFirstRound();
  RegisterUI();
  BattleDataSource::Instance().targetManager = targetMgr;
}

// A plain level starts its round right away. With waves or a clock, only the targets that are not
// real show their shapes for now; `RoundStart` follows after the wait.
void ShootView::PrepareFirstRound() {
  if (!HasWaves() && !IsTimed()) return RoundStart();
  const int round = CurPlayer().curRound;
  for (const auto& target : targetMgr->GetRoundTargets(round)) {
    if (!target->isRealTarget) target->m_objShape->SetActive(true);
  }
  if (UIManager::isNewCrownSettle) targetMgr->ActiveCoadjutress(0);
  if (!HasWaves()) return;
  targetStateContrlUI->Object().SetActive(true);
  targetStateContrlUI->SetTargetCount(targetMgr, round);
}

void ShootView::RegisterUI() {
  // The mediator may ask after the view has gone; the answer is then true, as nothing is left to
  // wind down.
  mMediator->doQuitWork = [self = engine::Ref<ShootView>(this)] { return !self || self->ForceQuitWork(); };
  tipsMgr->doQuitWork = {nullptr, &PauseManager::QuitGame};
  shooter->OnTouchStart = {tipsMgr, [tips = tipsMgr](engine::Vec3 point) { tips->tryShowTips(point); }};
  shooter->OnAimStatusChanged = {this, [this](Aiming_Status status) { OnShooterAimStatusChanged(status); }};
}

// Aim changes are unhooked after `ClearAll`, so those that it causes itself can still arrive. The
// answer is true in every case, so this never holds up a quit.
bool ShootView::ForceQuitWork() {
  tipsMgr->interrupt();
  shooter->ClearAll();
  shooter->OnAimStatusChanged = nullptr;
  Qel::Sound::SoundManager::Instance().StopAll();
  if (shooter->arrowManager) shooter->arrowManager->SafeClearAll();
  return true;
}

// The shooter calls this once it has taken the player. The clock and the first round of a timed
// level start together, after four seconds.
void ShootView::OnShootReady() {
  DrawReward();
  if (IsTimed()) {
    Ludra::SendUIMessage(Ludra::UIMessageContent::OpenTimerAnimation);
    m_ctrlDelayCall = Tween::Delay(this, kCountInSeconds, [this] {
      timerEnable = true;
      RoundStart();
    });
  } else if (HasWaves()) {
    // Opens the guard in `OnWaveChange`, called below; without waves that call returns at once.
    readyForRoundStart = true;
  } else {
    RoundStart();
  }
  OnWaveChange();
}

// Settles which weapon comes back after a temporary one: the drawn weapon if there is one, else
// the weapon now in use, which is noted for `ReturnOwnWeapon`.
void ShootView::DrawReward() {
  BattleDataSource& shared = BattleDataSource::Instance();
  shared.lotteryResults = RewardRandomInfo::CheckReward(proChallengData->ID);
  shared.lotteryResultsID = RewardRandomInfo::GetRewardItemID(proChallengData->ID);
  if (shared.lotteryResults == LotteryResults::RewardWeapon) {
    rewardCtrl->OnObtainsTheReward(shared.lotteryResults, shared.lotteryResultsID);
  } else {
    UIManager::SetCurrUseWeapon(corvane::Player::Instance().GetWeaponInUse(weaponType));
  }
  shared.OpenBattleUIAnimation_Item_Buff(shared.lotteryResults);
}

// Can run several times in one round, since a level without waves calls it again after a shot.
void ShootView::RoundStart() {
  constexpr std::string_view kAdmission = "PlayAdmission";
  const int round = CurPlayer().curRound;
  targetMgr->showRoundTarget(round);
  InitWind();
  // The entrance animation belongs to the start of a round, so a repeat with the arrow count past
  // 0 stops here.
  if (CurPlayer().CurArrow() != 0) return;
  for (const auto& target : targetMgr->GetRoundTargets(round)) {
    const engine::Ref<engine::Animator> animator = target->animator;
    // Not every animator has this parameter, so it is looked up before it is set.
    if (animator && animator->HasParameter(kAdmission)) animator->SetBool(kAdmission, true);
  }
}

void ShootView::InitWind() {
  constexpr int kWindRate = 90;
  if (!corvane::ContrastTest::OpenWind() || !IsOpenWindScrene) return;
  const corvane::LevelDefine& level = mMediator->Level();
  // The counter starts at -1, so the first request makes it 0 and brings no wind. With a
  // `windChange` of 3, the wind then changes at the counts 1, 4 and 7. While wind is off, the line
  // above returns first and nothing is counted.
  if (++reCalcWindCount == 0 || !IsWindDue(reCalcWindCount, level.windChange)) return;
  const int round = CurPlayer().curRound;
  WindManager& wind = WindManager::Instance();
  wind.CalcWind({.ID = round,
                 .GroupID = round,
                 .WindRate = kWindRate,
                 .MinWindPower = static_cast<int>(level.windMin),
                 .MaxWindPower = static_cast<int>(level.windMax),
                 .TargetGroupID = std::to_string(round)});
  wind.currPlayRate = PlayerInfo::WindPowerRate;
  // The indicator gets the wind both with and without the buff, whereas the field follows the
  // plain one.
  windUI->showWindUI(wind.getActivatedWind(), wind.getActivatedWindWithBuff());
  fieldMgr->windTakeEffect(wind.getActivatedWind());
}

// Readies the projectile, then the round, then the shooter, which is told whether a wave is due.
void ShootView::NewRoundStart() {
  PlayerInfo& player = CurPlayer();
  const std::shared_ptr<ShootData> shot = player.TurnShoot(player.useItemCurShootCount);
  if (player.tempWeaponType == TemporaryWeaponType::Grenade && grenadeEffectCtrl)
    grenadeEffectCtrl->ShowEffect(false, 0);
  ReadyProjectile();
  // Without a recorded shot this is false, which in a level with waves counts as a new wave. A
  // shot from round 0 while the player stands in round 1 does the same.
  const bool sameWave = shot && shot->round == player.curRound;
  if (sameWave && !HasWaves()) RoundStart();
  // A room battle moves on to its next wave by itself, so a shot that lands in that wave readies no round here.
  if (!sameWave && HasWaves() && mMediator->gameType != GameType::ActualCombat) readyForRoundStart = true;
  shooter->PlayerOnReady(false, readyForRoundStart, false);
  // Comes last because `ReturnOwnWeapon` sets the temporary type to None, which the steps above
  // still read.
  if (player.HasTempWeapon() && player.useItemCurShootCount <= 0) ReturnOwnWeapon();
}

// The shooter is asked about the last hit only if there was a shot with the player's own weapon.
// In the other cases the previous arrow is reset and no new one is made.
void ShootView::ReadyProjectile() {
  const std::shared_ptr<ShootData> shot = CurPlayer().CurShoot();
  if (CurPlayer().HasTempWeapon() || !shot ||
      shooter->getNewOrResetArrow(shot->getHited(), shot->targetMat, shot->targetType)) {
    shooter->resetPreArrow();
  } else {
    shooter->getNewArrow();
  }
}

// A weapon won in the draw goes before the noted one. An ID of 0 means that none was noted, and
// then no swap starts.
void ShootView::ReturnOwnWeapon() {
  const BattleDataSource& shared = BattleDataSource::Instance();
  if (shared.lotteryResults == LotteryResults::RewardWeapon) {
    rewardCtrl->OnObtainsTheReward(shared.lotteryResults, shared.lotteryResultsID);
  } else if (UIManager::CurrUseWeapon() != 0) {
    Arm(UIManager::CurrUseWeapon(), nullptr);
  }
  CurPlayer().tempWeaponType = TemporaryWeaponType::None;
}

// Timed and unlimited battles share the answer 0, so it does not mean that the bullets have run
// out.
int ShootView::TotalBullet() const {
  const PlayerInfo& player = CurPlayer();
  return player.IsTimed() || player.initedArrowCnt == PlayerInfo::kUnlimited ? 0 : player.initedArrowCnt;
}

void ShootView::ChangeWeapon(int weaponID) {
  WeaponSystermEnter::weapon_Type = weaponType;
  // Read before `Arm` overwrites it, and noted only if the swap succeeds, so a failed swap leaves
  // the old note in place.
  const int previous = corvane::Player::Instance().GetWeaponInUse(weaponType);
  Arm(weaponID, {nullptr, [previous](bool swapped) {
                   if (swapped) UIManager::SetCurrUseWeapon(previous);
                 }});
}

// Round 0 is ignored, because `OnShootReady` starts the first wave. Only a shotgun starts the next
// wave from here.
void ShootView::OnRoundChanged(int currRoundIndex, int) {
  if (currRoundIndex <= 0) return;
  if (readyForRoundStart) Qel::Util::DragProcessor::IsActivated = false;
  if (!IsShotgun(CurPlayer().weaponType())) return;
  readyForRoundStart = true;
  OnWaveChange();
}

// Needs both waves and a raised `readyForRoundStart`; otherwise it does nothing. The round itself
// begins when the ready animation's time is up.
void ShootView::OnWaveChange() {
  if (!HasWaves() || !readyForRoundStart) return;
  ShowWaveTips(CurPlayer().curRound);
  BattleDataSource::Instance().SetWave(CurPlayer().curRound);
  targetStateContrlUI->PlayReadyAni();
  tweenAniStart = Tween::Delay(this, targetStateContrlUI->ReadyTime(), [this] {
    // Lowered only now, so `OnRoundChanged` can still see during the animation that a wave is due.
    // `RoundStart` then shows the targets before the wave display and the shared data take up the
    // round.
    readyForRoundStart = false;
    RoundStart();
    targetStateContrlUI->OnWaveInit(targetMgr, CurPlayer().curRound);
    BattleDataSource::Instance().OnWaveInit(CurPlayer().curRound);
  });
}

void ShootView::ShowWaveTips(int currRound) {
  (Global::isCnVersion ? waveCount_cn : waveCount_en)->SetActive(true);
  (Global::isCnVersion ? waveText_cn : waveText_en)->text = std::to_string(currRound + 1);
  AllowWeaponSwitch(true);
  if (corvane::ContrastTest::AddGameMate()) DimRemoveWind(false);
  // `PrepareFirstRound` has already set the count for round 0. Rounds count from 0 but are shown
  // from 1, so round 2 reads as 3.
  if (currRound != 0) targetStateContrlUI->SetTargetCount(targetMgr, currRound);
}

void ShootView::OnLevelEnd(int) { Qel::Util::DragProcessor::IsActivated = false; }

// The first call in a timed level swaps the star display for the clock; later calls find the clock
// active.
void ShootView::SetCountDown(float time) {
  if (!countDown->Object().IsActive() && IsTimed()) {
    countDown->Object().SetActive(true);
    TargetScoreStar->SetActive(false);
  }
  const int limit = CurPlayer().initedSecord;
  // The seconds fall in whole steps while the share left glides. With a limit of 60 and a time of
  // 12.7, the clock gets 48 and about 0.79.
  countDown->OnCountDown(static_cast<float>(limit - static_cast<int>(time)), 1 - time / static_cast<float>(limit));
}

// Two holds raise `holders` to 2, and only the first of them acts. The first release brings it to
// 1 and returns, and the second brings it to 0 and resumes. A release at 0 returns without
// counting below it.
void ShootView::HoldBattle(bool held) {
  // A popup and the pause menu may hold it at once, in either order; it goes on only when the last has let go.
  if (held ? holders++ > 0 : holders == 0 || --holders > 0) return;
  OnPause(held);
  // Once paused, so that the weapon takes no new touch on its way down.
  if (held && shooter) shooter->DropTouch();
  ConditionManager::Instance().Hold(held);
  BattleDataSource::Instance().HoldGauges(held);
  // The targets take the opposite sense: 0 stops them and 1 lets them go on.
  targetMgr->OnPauseOrStart(CurPlayer().curRound, held ? 0 : 1);
  targetStateContrlUI->OnPauseOrStart(held);
}

// `paused` stops the clock in `OnFrame`, and the count-in delay must stop with it, or the round
// would begin during the pause.
void ShootView::OnPause(bool isPause) {
  paused = isPause;
  SetPaused(m_ctrlDelayCall, isPause);
  if (IsTimed()) return countDownstart->PauseAni(isPause);
  targetStateContrlUI->PauseReadyAni(isPause);
  // The delay that starts the wave halts with its ready animation, so the two stay in step.
  SetPaused(tweenAniStart, isPause);
}

// An ID without a level row gives 0 instead of failing.
int ShootView::GetMaxRound(int challengeID) {
  const corvane::LevelDefine* level = Tables().GetLevelByID(challengeID);
  return level ? RoundTarget::LastRound(level->roundTargetIds) : 0;
}

// Reached through the bus message bound in `OnCreate`; it touches only the targets of the current
// round.
void ShootView::CancelSlowDown(int rate) {
  targetMgr->ChangeRoundAnimSpeed(CurPlayer().curRound, static_cast<float>(rate));
}
