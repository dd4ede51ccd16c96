#include "game/targets/monsters/enemy_controller.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_utils.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/monster_anim_controller.h"
#include "game/targets/monsters/skill_controller.h"
#include "game/targets/rooms/base_room_info.h"
#include "game/targets/rooms/battle_room_door_ctrl.h"
#include "game/targets/rooms/battle_room_manager.h"

ENGINE_REGISTER(PathPointInfo);
ENGINE_REGISTER(EnemyPathfinding);
ENGINE_REGISTER(EnemyController);
ENGINE_REGISTER(AwardRoomManager);

namespace {

using MonsterType = GlobalTypes::MonsterType;

constexpr double kStuckCheckSeconds = 3;
constexpr float kLeastProgress = 0.5f;

float LengthSquared(engine::Vec3 v) { return glm::dot(v, v); }

bool IsPlaced(MonsterType type) { return type == MonsterType::Box || type == MonsterType::Blast; }

engine::Ref<Shooter> ShooterOf(const TargetObject& target) {
  const auto battle = target.mediator();
  return battle && battle->view ? battle->view->shooter : nullptr;
}

int CurrentRound(const TargetObject& target) {
  const auto battle = target.mediator();
  return battle && battle->CurPlayer ? battle->CurPlayer->curRound : 0;
}

engine::Ref<MonsterAnimController> AnimationOf(const TargetObject& target) {
  return target.AnimCtrl.As<MonsterAnimController>();
}

engine::Ref<SkillController> SkillsOf(const TargetObject& target) { return target.SkillCtrl.As<SkillController>(); }

}  // namespace

float EnemyPathfinding::GetMoveTime(int round) const {
  const auto found = mMoveEnemyTime.find(round);
  return found == mMoveEnemyTime.end() ? 0 : found->second;
}

void EnemyController::OnCreate() {
  // A monster keeps facing the player as it walks; only `FaceToPlayer` turns it.
  if (navMeshAgent) navMeshAgent->angularSpeed = 0;
}

void EnemyController::Init(engine::Ref<TargetObject> targetObject, int round) {
  targetObj = targetObject;
  if (navMeshAgent) navMeshAgent->speed = targetObject->MoveSpeed;
  mLastUpdateTime = engine::Time::Real();
  mLastPos = Object().Position();
  InitPathInfo(*targetObject, round);
  if (const auto shooter = ShooterOf(*targetObject)) mPlayerAim = shooter->aimCtrl;
}

void EnemyController::InitPathInfo(TargetObject& target, int round) {
  const engine::Ref<BaseRoomInfo> room = BattleRoomManager::Instance().roomInfo;
  if (!room || room->allPaths.empty() || target.monsterPathType <= 0) return;
  const int type = target.monsterPathType;
  if (IsPlaced(target.monsterType())) {
    BaseRoomInfo::Paths& free = room->GetAllBoxPaths(type);
    if (!free.empty()) {
      mPath = free[engine::Random::Range(0, free.size())];
      room->RemoveBoxPath(type, mPath);
    }
  } else {
    const auto paths = room->allPaths.find(type);
    if (paths != room->allPaths.end() && !paths->second.empty()) {
      mPath = paths->second[engine::Random::Range(0, paths->second.size())];
    }
    if (mPath) mPath->AddMoveTime(round, target.passDoorTime);
  }
  if (!mPath) return;
  mPathPoints = mPath->GetAllPoints();
  attackPoints = mPath->GetAttackPoints();
}

void EnemyController::MonsterActive() {
  if (std::exchange(isInit, true)) return;
  if (mPath && mPath->roomDoor) mPath->roomDoor->OnOpenTheDoor(CurrentRound(*targetObj));
  isPathFinding = true;
  if (!mPathPoints.empty()) SetTrackTarget(mPathPoints.front()->postion(), true);
  if (!targetObj->ShowSound.empty()) Qel::Sound::SoundManager::Instance().Play(targetObj->ShowSound);
}

void EnemyController::BoxActive() {
  if (!mPath || mPathPoints.empty()) return;
  const engine::Vec3 at = mPathPoints.front()->postion();
  targetObj->SetPos(at.x, at.y, at.z, true);
}

void EnemyController::SetTrackTarget(engine::Vec3 endPos, bool play) {
  if (!navMeshAgent) return;
  navMeshAgent->Resume();
  navMeshAgent->SetDestination(endPos);
  const auto animation = targetObj ? AnimationOf(*targetObj) : nullptr;
  if (!play || !animation || !animation->PlayMove()) return;
  if (!targetObj->MoveEffect.empty()) {
    const auto attach = OrrinUtils::FindChild(targetObj->m_objShape, targetObj->MoveEffectAttach);
    animation->PlayMoveEffect(targetObj->MoveEffect, attach);
  }
  if (!targetObj->MoveSound.empty()) animation->PlayAnimSound(targetObj->MoveSound);
}

void EnemyController::OnFrame() {
  if (!targetObj || targetObj->IsDead() || !navMeshAgent) return;
  StepPause();
  if (isPathFinding && !mPathPoints.empty()) OnPathFinding();
  if (isAttackPathfinding && !attackPoints.empty()) OnAttackPathfinding();
}

void EnemyController::StepPause() {
  if (!mIsPause) return;
  mPauseDeltaTime += engine::Time::Delta();
  if (mPauseDeltaTime < mPauseTime) return;
  const auto skills = SkillsOf(*targetObj);
  if (navMeshAgent->IsStopped() && (!skills || !skills->IsLaunchSkill())) navMeshAgent->Resume();
  mPauseDeltaTime = 0;
  mIsPause = false;
  const auto animation = AnimationOf(*targetObj);
  if (mIsInterrup && animation) animation->ResumeAction();
}

bool EnemyController::IsStuck() {
  if (engine::Time::Real() - mLastUpdateTime <= kStuckCheckSeconds) return false;
  const engine::Vec3 here = Object().Position();
  const float moved = glm::distance(here, mLastPos);
  mLastUpdateTime = engine::Time::Real();
  mLastPos = here;
  return moved < kLeastProgress;
}

bool EnemyController::Reached(const engine::Ref<PathPointInfo>& point) const {
  return glm::distance(Object().Position(), point->postion()) < minDistance;
}

void EnemyController::OnPathFinding() {
  const bool stuck = IsStuck();
  if (!Reached(mPathPoints[static_cast<size_t>(index)]) && !stuck) return;
  isPathFinding = false;
  navMeshAgent->Stop();
  if (const auto animation = AnimationOf(*targetObj)) animation->StopMove();
  if (index == maxIndex()) {
    isAttendPoint = true;
    if (attackPoints.empty()) return;
    isAttackPathfinding = enterAttackState = true;
    GoToAttackPoint(engine::Random::Range(0, attackPoints.size()));
    return;
  }
  ++index;
  SetTrackTarget(mPathPoints[static_cast<size_t>(index)]->postion(), true);
  isPathFinding = true;
}

void EnemyController::OnAttackPathfinding() {
  const bool stuck = IsStuck();
  if (!Reached(attackPoints[static_cast<size_t>(attackPointIndex)]) && !stuck) return;
  isAttackPathfinding = false;
  navMeshAgent->Stop();
  if (const auto animation = AnimationOf(*targetObj)) animation->StopMove();
  if (!SkillsOf(*targetObj)) return;
  RefreshPlayerPos();
  if (attackPoints.size() <= 1) return;
  GoToAttackPoint(RandomNextPoint());
  isAttackPathfinding = true;
  navMeshAgent->Resume();
}

void EnemyController::GoToAttackPoint(int index) {
  attackPointIndex = index;
  SetTrackTarget(attackPoints[static_cast<size_t>(index)]->postion(), true);
}

void EnemyController::RefreshPlayerPos() {
  if (!mPlayerAim) return;
  if (const auto shooter = ShooterOf(*targetObj)) playerPos = shooter->GetPlayerTargetPos();
}

int EnemyController::RandomNextPoint() const {
  int next = attackPointIndex;
  while (next == attackPointIndex) next = engine::Random::Range(0, attackPoints.size());
  return next;
}

void EnemyController::ResumePathfinding(bool play, float speed) {
  engine::Vec3 goal;
  if (enterAttackState) {
    if (attackPoints.empty()) return;
    isAttackPathfinding = true;
    attackPointIndex = attackPoints.size() > 1 ? RandomNextPoint() : 0;
    goal = attackPoints[static_cast<size_t>(attackPointIndex)]->postion();
  } else {
    if (navMeshAgent) navMeshAgent->speed = speed != 0 ? speed : targetObj->MoveSpeed;
    if (isAttendPoint) {
      if (attackPoints.empty()) return;
      isAttackPathfinding = enterAttackState = true;
      attackPointIndex = engine::Random::Range(0, attackPoints.size());
      goal = attackPoints[static_cast<size_t>(attackPointIndex)]->postion();
    } else {
      if (mPathPoints.empty()) return;
      isPathFinding = true;
      goal = mPathPoints[static_cast<size_t>(index)]->postion();
    }
  }
  SetTrackTarget(goal, play);
}

void EnemyController::StopPathfinding() {
  isPathFinding = isAttackPathfinding = false;
  if (navMeshAgent) navMeshAgent->Stop();
  if (const auto animation = targetObj ? AnimationOf(*targetObj) : nullptr) animation->StopMove();
}

void EnemyController::OnDie() { StopPathfinding(); }

void EnemyController::PauseMoving(int interrupt) {
  if (!navMeshAgent || navMeshAgent->IsStopped()) return;
  navMeshAgent->Stop();
  mIsPause = true;
  mLastUpdateTime = engine::Time::Real();
  const auto animation = targetObj ? AnimationOf(*targetObj) : nullptr;
  if (interrupt > 0 && animation) {
    mIsInterrup = true;
    animation->PauseAction();
  }
}

void EnemyController::ResetMoveSpeed(float speed) {
  if (speed > 0 && navMeshAgent && IsMoving()) navMeshAgent->speed = speed;
}

bool EnemyController::IsMoving() const {
  constexpr float kAtRest = 1e-10f;
  if (!navMeshAgent || !navMeshAgent->IsEnabled()) return false;
  return navMeshAgent->IsPathPending() || LengthSquared(navMeshAgent->Velocity()) >= kAtRest;
}

engine::Routine EnemyController::FaceToPlayer() {
  if (!navMeshAgent || !mPlayerAim) co_return;
  navMeshAgent->angularSpeed = 0;
  engine::SceneObject& body = navMeshAgent->Object();
  const engine::Quat from = body.Rotation();
  engine::Vec3 away = body.Position() - mPlayerAim->GetPlayerCenter();
  away.y = 0;
  if (LengthSquared(away) <= 0) co_return;
  const engine::Quat to = engine::LookRotation(away);
  for (float done = 0; done < 1;) {
    done = std::min(done + engine::Time::Delta() / duration, 1.0f);
    body.SetRotation(engine::Slerp(from, to, done));
    if (done < 1) co_await engine::NextFrame();
  }
}
