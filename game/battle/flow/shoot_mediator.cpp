/*
 * Carries a battle from its level data to the choice of its end. A finished shot comes back from
 * the view as RoundFinish, which scores it and hands over to NextRoundStart; that one spends the
 * bullet, then starts another turn, moves to the next wave, offers a revive or schedules MatchEnd.
 * The clock leads to MatchEnd directly, and a wave emptied without a shot enters at
 * NextRoundStart. Work that is put off goes through WhileAlive or Later, because the battle may be
 * left before it is due.
 */
#include "game/battle/flow/shoot_mediator.h"

#include "engine/routine/time.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/config/round_target.h"
#include "game/battle/flow/turn_scorer.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/wind/ui_wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/core/game.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/mediator_plug.h"
#include "game/core/orrin_facade.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/revive/resurrection_panel.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/services/adverts/ad_manager.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/physics/drop_down_target.h"
#include "game/targets/rooms/battle_room_manager.h"
#include "game/targets/zones/target_controller.h"

namespace {

using Qel::Data::PlayerProxy;

const auto kPlugged = Qel::Entity::MediatorType::Of<ShootMediator>(Qel::Entity::MediatorEnum::Shoot);

}  // namespace

ShootMediator::ShootMediator(std::string mediatorName, engine::Ref<engine::SceneObject> viewComponent)
    : Mediator(std::move(mediatorName), viewComponent),
      view(viewComponent->Get<ShootView>()),
      scorer(std::make_unique<TurnScorer>(*this)) {
  const Qel::Data::PlayerParameter& param = PlayerProxy::Instance().param;
  challenge = Tables().GetChallengeDataByID(param.choosenFieldID);
  if (!challenge) throw std::runtime_error(fmt::format("There is no level {}", param.choosenFieldID));
  gameType = param.gameType;
  CurPlayer = PlayerInfo::CreateSimulate(param, *challenge, gameType, param.levelItemIDList);
}

ShootMediator::~ShootMediator() = default;

void ShootMediator::OnRegister() {
  current = this;
  // The flag is static and may still hold what the last battle left, which would block
  // OnTargetAutoDestory and the offer of a revive.
  isMatch = false;
  BattleDataSource& shared = BattleDataSource::Instance();
  shared.curPlayer = CurPlayer;
  shared.matchEnd = WhileAlive(&ShootMediator::MatchEnd);
  // The HUD of this battle registers its own, if it has one.
  shared.settlementBullet = nullptr;
  view->RegPlugin(this, WhileAlive(&ShootMediator::RoundFinish));
  view->OnElapsedTimeUpdate = {nullptr, [self = current](float elapsed) { self->OnElapsedTimeUpdate(elapsed); }};
}

void ShootMediator::OnRemove() { ConditionManager::Instance().Destroy(); }

// Holds an engine::Ref and tests it at the call, not when the action is made, since
// BattleDataSource can keep the action longer than the battle lasts.
engine::Action<> ShootMediator::WhileAlive(void (ShootMediator::*step)()) {
  return {nullptr, [self = engine::Ref<ShootMediator>(this), step] {
            if (self) (*self.*step)();
          }};
}

void ShootMediator::Later(float seconds, std::function<void()> call) {
  corvane::Game::DelayedCall(
      this,
      [this, call = std::move(call)] {
        if (IsAlive() && !isLeaving) call();
      },
      seconds);
}

std::vector<std::string_view> ShootMediator::Interests() const { return {UMessage::ShootReady, UMessage::ShootEnd}; }

void ShootMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.name == UMessage::ShootReady) return OnInit();
  // Set before the quit work, so that RoundFinish, MatchEnd and pending Later calls do nothing
  // from here on.
  isLeaving = true;
  if (doQuitWork) doQuitWork();
}

const corvane::LevelDefine& ShootMediator::Level() const { return *Tables().GetLevelByID(challenge->ID); }

void ShootMediator::OnInit() {
  const corvane::FieldDataDefine& field = *Tables().GetFieldDataByID(challenge->FieldID);
  view->StartLoad(WhileAlive(&ShootMediator::OnSceneLoadFinished), *challenge, field,
                  *Tables().GetFieldShapeDataByID(field.FieldShapeID));
  startTime = engine::Time::Now();
  hasPassed = PlayerProxy::Instance().maxlevel() >= challenge->ID;
}

void ShootMediator::OnSceneLoadFinished() {
  CurPlayer->curRound = 0;
  if (gameType == GameType::ActualCombat) return ResetMaxRound();
  CurPlayer->maxRoundIndex = MaxRound = RoundTarget::LastRound(Level().roundTargetIds);
}

void ShootMediator::ResetMaxRound() {
  CurPlayer->maxRoundIndex = MaxRound = BattleRoomManager::Instance().GetMaxRound();
}

void ShootMediator::RoundFinish() {
  if (isLeaving) return;
  if (gameType == GameType::ActualCombat) {
    // A room battle has no turns to score: the waves are its own, and the gun is simply made ready again.
    view->shooter->bulletFlying = false;
    if (!isMatch) view->NewRoundStart();
    return;
  }
  if (corvane::ContrastTest::AddGameMate()) RestoreWind();
  // The score must be up to date before NextRoundStart, which compares it with the goal.
  scorer->ScoreTurn();
  NextRoundStart(true);
}

void ShootMediator::RestoreWind() {
  WindManager::Instance().OnOpenOrCloseWind(false);
  if (Level().windMax > 0) view->windUI->content->SetActive(true);
}

// The limit itself is still in time: with 60 seconds, a reading of 60 goes on and 60.1 ends the
// level. MatchEnd follows a second later, unless the battle is left first.
void ShootMediator::OnElapsedTimeUpdate(float elapsedTime) {
  constexpr float kTimeUpSeconds = 1;
  if (!CurPlayer->IsTimed() || elapsedTime <= static_cast<float>(CurPlayer->initedSecord)) return;
  view->timerEnable = false;
  Later(kTimeUpSeconds, [this] { MatchEnd(); });
  view->OnLevelEnd(currRoundFiredBullets);
}

// A wave can empty without a shot, so no bullet is charged. With a bullet in flight nothing is
// done, because the NextRoundStart of that turn will find the empty wave itself.
void ShootMediator::OnTargetAutoDestory() {
  if (isMatch || isLeaving || view->shooter->bulletFlying) return;
  if (IsWaveCleared()) NextRoundStart(false);
}

void ShootMediator::OnReceiveAward(int bulletCount) { CurPlayer->initedArrowCnt = bulletCount; }

void ShootMediator::OnReceiveTime(int time) { CurPlayer->initedSecord += time; }

void ShootMediator::NextRoundStartCallBack(float uiDelay, engine::Ref<TargetObject> ot) {
  if (uiDelay <= 0) return;
  if (!ot) return Later(uiDelay, [this] { NextRoundStart(true); });
  // Waits for the longer of the two: a pop-up of 1.5 seconds and a target delay of 2 give 2.
  Later(std::max(uiDelay, ot->targetCtrl->DelayMatchedTime), [this] { HitObstcleGameOver(); });
}

// The bullet is spent before the budget is checked, and score and bullets give a first verdict
// that a cleared wave may overrule. `costBullet` is false when no shot led here, and then neither
// ammunition nor `bulletFlying` is touched.
void ShootMediator::NextRoundStart(bool costBullet) {
  const bool isPractice = gameType == GameType::TargetPractice;
  if (costBullet && !CurPlayer->HasTempWeapon()) SpendBullet();
  const bool outOfBullets = OutOfBullets();
  if (outOfBullets) WaitForDroppedTargets();
  bool end = IsDecided() || outOfBullets;

  const bool cleared = IsWaveCleared();
  if (cleared && isPractice && MaxRound > 0) {
    // Replaces the verdict above. With MaxRound 2, clearing wave 1 leads to wave 2 even if the
    // score goal is met, and clearing wave 2 ends the battle.
    end = CurPlayer->curRound >= MaxRound;
    if (!end) NextWave();
  } else if (cleared && isPractice && !CurPlayer->IsTimed()) {
    end = true;
  }

  if (costBullet) view->shooter->bulletFlying = false;
  // Counted only now, because WaitForDroppedTargets finds this turn's shot by the old count.
  if (costBullet && CurPlayer->HasTempWeapon()) --CurPlayer->useItemCurShootCount;
  if (!end) return view->NewRoundStart();

  if (IsShotgun(CurPlayer->weaponType())) LowerShotgun();
  if (MayRevive(cleared)) return OfferRevive();
  if (!ChooseEnd()) return;
  Later(delayTime, [this] {
    MatchEnd();
    view->OnLevelEnd(currRoundFiredBullets);
  });
}

void ShootMediator::SpendBullet() {
  CurPlayer->CostBullet();
  ++currRoundFiredBullets;
  OnBulletCost();
  view->ShowCurrBullets(*CurPlayer);
}

void ShootMediator::OnBulletCost() {
  if (PlayerProxy::Instance().param.cellIndex == 0) return;
  corvane::Player& save = corvane::Player::Instance();
  const int weaponID = CurPlayer->Weapon()->id;
  save.SetDungonBullet(weaponID,
                       engine::Clamp(save.GetDungonBullet(weaponID) + 1, 0, DungonManager::kBulletsPerWeapon));
  if (IsRifle(CurPlayer->weaponType())) save.AddDungonCostSniperBulletCount();
  if (IsShotgun(CurPlayer->weaponType())) save.AddDungonCostShootgunBulletCount();
}

// Running out ends only a Common level in target practice outside the dungeon; elsewhere this
// stays false even with no bullet left.
bool ShootMediator::OutOfBullets() const {
  return GlobalTypes::GameType{Level().gameType} == GlobalTypes::GameType::Common && CurPlayer->BulletsLeft() <= 0 &&
         gameType == GameType::TargetPractice && !DungonManager::Instance().IsDungon;
}

// Looks through the hits of the turn just fired for a dead target that drops, and if there is one
// holds the end back for its fall. MatchEndForBottle also stands aside while delayTime is above 0.
void ShootMediator::WaitForDroppedTargets() {
  constexpr float kFallSeconds = 2;
  const std::shared_ptr<ShootData> shot = CurPlayer->TurnShoot(CurPlayer->useItemCurShootCount);
  if (!shot) return;
  for (const auto& result : shot->listResults) {
    const engine::Ref<TargetObject> target = view->targetMgr->foundTarget(CurPlayer->curRound, result->hitCollider);
    if (target && target->IsDead() && target->TcType() == TargetObject::ObstacleType::None &&
        target->BehaviourAs<DropDownTarget>()) {
      delayTime = kFallSeconds;
    }
  }
}

// Of three thresholds the goal is the last, otherwise the last but one: {10, 20, 30} and {10, 20,
// 30, 40} both give 30, and {10, 20} gives 10. With fewer than two it is kUnlimited.
int ShootMediator::ScoreGoal() const {
  constexpr size_t kStars = 3;
  if (DungonManager::Instance().IsDungon) return Level().dungonCondition;
  if (RankingManager::Instance().IsRanking) return Level().rankTargetScore;
  const std::vector<int>& thresholds = challenge->Condition;
  if (thresholds.size() < 2) return PlayerInfo::kUnlimited;
  return thresholds.size() == kStars ? thresholds.back() : thresholds[thresholds.size() - 2];
}

// Level conditions, when in use, replace the score entirely. Without them a timed level is not
// decided here, whatever its score.
bool ShootMediator::IsDecided() const {
  ConditionManager& conditions = ConditionManager::Instance();
  if (conditions.isCanUse) return conditions.IsOver() || conditions.ConditionsInspect();
  return !CurPlayer->IsTimed() && CurPlayer->CurScore() >= ScoreGoal();
}

bool ShootMediator::IsWaveCleared() const { return view->targetMgr->checkRoundTarget(CurPlayer->curRound); }

void ShootMediator::NextWave() {
  ++CurPlayer->curRound;
  view->OnRoundChanged(CurPlayer->curRound, std::exchange(currRoundFiredBullets, 0));
}

void ShootMediator::LowerShotgun() {
  view->shooter->aimCtrl->EndTouch();
  view->shooter->armCtrl->OnRelax();
}

bool ShootMediator::MayRevive(bool cleared) const {
  // The two game types differ: the global one is the level's kind, the member is the mode of play.
  return !isMatch && !isMatchEnd && GlobalDataSource::Instance().gameType == GlobalTypes::GameType::Common &&
         gameType == GameType::TargetPractice && !cleared && CurPlayer->CurScore() < ScoreGoal() &&
         !DungonManager::Instance().IsDungon && corvane::AdManager::IsInitialized() &&
         !IsShotgun(CurPlayer->weaponType());
}

// isMatchEnd stays false while the offer is open, so a battle that goes on through OnPlayAD can
// still reach its end later.
void ShootMediator::OfferRevive() {
  view->mResurrectPanel->OnFail(WhileAlive(&ShootMediator::OnPlayAD),
                                WhileAlive(&ShootMediator::PhysiclVauleReduceOfFail));
  view->mResurrectPanel->OnShow();
}

bool ShootMediator::ChooseEnd() {
  if (std::exchange(isMatchEnd, true)) return false;
  view->shooter->isStopShoot = true;
  // A registered settlement runs the end in place of the caller. The local copy keeps the answer
  // independent of what the call does to the shared slot.
  const engine::Action<> settlement = BattleDataSource::Instance().settlementBullet;
  settlement();
  return !settlement;
}
