/*
 * Runs an enemy as a machine of five states, one of them current, that OnFrame advances until
 * death. SetNextPathPoint sets it walking; AttackDetection or hit then ends the walk by clearing
 * isFindingPath, stopping the agent and entering the attack state, and death ends everything. The
 * states read their settings back from the enemy (repeatCount, attackInterval, actionState, the
 * place of the hit), so these must be set before the change of state. InitFSM has to run before
 * any change, since ChangeState drops an index that has no state.
 */
#include "game/targets/monsters/enemy_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particles.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(EnemyCtrl);

namespace {

using State = EnemyCtrl::EnemyStateAni;

constexpr std::string_view kAttackTrigger = "Attack";
constexpr std::string_view kStateIndex = "StateIndex";
// Counted to either side of straight ahead, and inclusive: at exactly 30 degrees GetAttack still
// answers front.
constexpr float kFrontAttackDegrees = 30;
// Both turns below ease towards their goal and only creep up on it, so this small angle is what
// ends them.
constexpr float kAlignedDegrees = 0.1f;

int Slot(State state) { return static_cast<int>(state); }

bool IsClearTag(const std::string& tag) { return tag == "Monster" || tag == "miss"; }

// A zero vector has no direction to measure, so it counts as 0 degrees: a player exactly above or
// below is taken to be straight ahead.
float AngleToForward(engine::Vec3 flat, engine::Vec3 forward) {
  return glm::dot(flat, flat) <= 0 ? 0 : engine::Angle(forward, flat);
}

}  // namespace

// The length of the animator's state is read only when there is a callback, since OnStay counts no
// time without one. The flag keeps a second entry without an exit from reading it again.
void FSMStateBase::OnEnter(std::function<void()> callBack) {
  OnPlayComplete = std::move(callBack);
  if (!OnPlayComplete || isInitialized) return;
  if (mAnimator) stateInfo = mAnimator->CurrentState();
  isInitialized = true;
}

void FSMStateBase::OnStay() {
  if (isPlayedComplete || !OnPlayComplete) return;
  time += engine::Time::Delta();
  if (time < StateLength()) return;
  // Raised once per entry and lowered by OnExit, so the callback does not come again on later
  // frames.
  isPlayedComplete = true;
  OnPlayComplete();
}

void FSMStateBase::OnExit() {
  time = 0;
  isPlayedComplete = false;
  OnPlayComplete = nullptr;
  isInitialized = false;
}

void FSMStateBase::SetRot(bool isRot) {
  if (!mAnimator) return;
  engine::SceneObject& body = mAnimator->Object();
  if (isRot) {
    aniRot = body.LocalScale();
    aniRot.x = -aniRot.x;
    body.SetLocalScale(aniRot);
    changeRot = true;
  } else if (changeRot) {
    // The undo flips the scale saved when mirroring, not the present one: x goes from 2 to -2 and
    // back to 2, and a change of scale made in between is lost.
    aniRot.x = -aniRot.x;
    body.SetLocalScale(aniRot);
    changeRot = false;
  }
}

void FSMManager::OnInit(int stateCount) {
  allState.assign(static_cast<size_t>(stateCount), nullptr);
  curStateCount = 0;
  curStateIndex = -1;
}

// States are numbered by the order in which they are added, starting at 0.
void FSMManager::AddState(std::shared_ptr<FSMStateBase> state) {
  if (curStateCount < 0 || curStateCount >= static_cast<int>(allState.size())) return;
  allState[static_cast<size_t>(curStateCount++)] = std::move(state);
}

// Checks against the states added, not the slots, so an unfilled slot and the starting index of -1
// both give null.
FSMStateBase* FSMManager::State(int index) const {
  return index >= 0 && index < curStateCount ? allState[static_cast<size_t>(index)].get() : nullptr;
}

// An unknown index leaves the present state running. The present index is allowed and restarts its
// state, which is why the exit comes first: after the entry it would wipe the callback just
// stored.
void FSMManager::ChangeState(int index, std::function<void()> callBack) {
  FSMStateBase* next = State(index);
  if (!next) return;
  if (FSMStateBase* present = State(curStateIndex)) present->OnExit();
  curStateIndex = static_cast<signed char>(index);
  next->OnEnter(std::move(callBack));
}

void FSMManager::OnStay() {
  if (FSMStateBase* present = State(curStateIndex)) present->OnStay();
}

// Runs once for each strike, not just once for the state, because OnStay calls it again for every
// repeat. repeatIndex therefore holds the number of strikes begun.
void EnemyAttack::OnEnter(std::function<void()> callBack) {
  if (!isInitialized) OnPlayComplete = std::move(callBack);
  repeatCount = enemyCtrl->repeatCount;
  ++repeatIndex;
  if (mAnimator) stateInfo = mAnimator->CurrentState();
  // Three strikes of 0.5 seconds and an enemy interval of 1 give 0.5 * 3 + 1 = 2.5 seconds.
  attackInterval = StateLength() * static_cast<float>(repeatCount) + enemyCtrl->attackInterval;
  if (mAnimator) mAnimator->SetTrigger(kAttackTrigger);
}

void EnemyAttack::OnStay() {
  const float delta = engine::Time::Delta();
  // With a repeatCount of 3, entry makes the index 1, and two restarts, one state length apart,
  // make it 2 and 3; then this test fails and no further strike starts. With the default of 1
  // there is no restart.
  if (repeatIndex < repeatCount) {
    mTime += delta;
    if (mTime >= StateLength()) {
      mTime = 0;
      OnEnter(OnPlayComplete);
    }
  }
  intervalTime += delta;
  if (intervalTime >= attackInterval) intervalTime = 0;
}

void EnemyAttack::OnExit() {
  FSMStateBase::OnExit();
  attackInterval = intervalTime = mTime = 0;
  // Without this the next attack would count on from the old index and fall short of its strikes.
  repeatCount = repeatIndex = 0;
  if (mAnimator) mAnimator->ResetTrigger(kAttackTrigger);
}

// The action is chosen by actionState at the moment of entry. With None the animator's index stays
// as it was.
void EnemyAction::OnEnter(std::function<void()> callBack) {
  constexpr int kJump = 12, kCrouch = 11;
  FSMStateBase::OnEnter(std::move(callBack));
  if (!mAnimator) return;
  if (enemyCtrl->actionState == EnemyCtrl::ActionState::ActionJump) mAnimator->SetInt(kStateIndex, kJump);
  if (enemyCtrl->actionState == EnemyCtrl::ActionState::ActionCrouch) mAnimator->SetInt(kStateIndex, kCrouch);
}

void EnemyAction::OnStay() {
  FSMStateBase::OnStay();
  if (enemyCtrl->actionState != EnemyCtrl::ActionState::ActionJump) return;
  engine::SceneObject& body = enemyCtrl->Object();
  // The jump's travel is made here, not by the agent: at speed 10 a frame of 0.02 seconds moves
  // the enemy 0.2 units ahead. It goes on for as long as the state is current and actionState says
  // jump; a crouch stays in place.
  body.SetPosition(body.Position() + body.Forward() * Speed * engine::Time::Delta());
}

void EnemyDie::OnEnter(std::function<void()> callBack) {
  constexpr int kFallFront = 14, kFallBack = 13;
  FSMStateBase::OnEnter(std::move(callBack));
  if (!mAnimator) return;
  if (enemyCtrl->DieHitPos() == EnemyCtrl::HitPos::HitBody) mAnimator->SetInt(kStateIndex, kFallFront);
  if (enemyCtrl->DieHitPos() == EnemyCtrl::HitPos::HitHead) mAnimator->SetInt(kStateIndex, kFallBack);
}

void EnemyCtrl::OnFirstFrame() {
  navAgent = Object().GetInChildren<engine::NavAgent>();
  InitFSM();
}

// The order of the array must match EnemyStateAni, because its values serve as indices into the
// machine. A new state needs its place in both, before MaX, which gives the number of slots.
void EnemyCtrl::InitFSM() {
  constexpr float kJumpSpeed = 10;
  fsmManager.OnInit(Slot(State::MaX));
  const auto action = std::make_shared<EnemyAction>();
  action->Speed = kJumpSpeed;
  const std::shared_ptr<FSMStateBase> states[] = {std::make_shared<EnemyMove>(), std::make_shared<EnemyAttack>(),
                                                  action, std::make_shared<EnemyDie>(),
                                                  std::make_shared<EnemyInterimState>()};
  for (const auto& state : states) {
    state->mAnimator = mAnimator;
    state->enemyCtrl = this;
    fsmManager.AddState(state);
  }
}

// The state entered at death gets its OnEnter but no frames after it, so nothing that waits for
// time would happen there.
void EnemyCtrl::OnFrame() {
  if (!isDie) fsmManager.OnStay();
}

engine::Routine EnemyCtrl::OnInit() {
  if (targetObj && targetObj->m_targetData) co_await engine::Seconds(targetObj->m_targetData->CtrlAniStartDelay);
}

void EnemyCtrl::SetTrackTarget(engine::Vec3 endPos) {
  if (navAgent) navAgent->SetDestination(endPos);
}

void EnemyCtrl::SetNextPathPoint() {
  actionState = ActionState::None;
  fsmManager.ChangeState(Slot(State::Move));
  // The index starts at -1, so the first three calls see -1, 0 and 1: the third one allows
  // attacks, and they stay allowed.
  if (index++ == 1) attackEnable = true;
  isFindingPath = true;
  // StopImmediate leaves the agent's goal at its own position, so resuming leads nowhere until
  // SetTrackTarget gives a new one.
  if (navAgent) navAgent->Resume();
}

void EnemyCtrl::EnterAttack() { fsmManager.ChangeState(Slot(State::Attack)); }

void EnemyCtrl::StopImmediate() {
  if (!navAgent) return;
  // The goal moves to where the agent stands, so that a later Resume does not carry on to the old
  // one.
  navAgent->SetDestination(navAgent->Object().Position());
  navAgent->Stop();
}

// Height is dropped, so a player on higher ground changes neither the angle nor the distance.
engine::Vec3 EnemyCtrl::FlatToPlayer() const {
  engine::Vec3 flat = playerPos - Object().Position();
  flat.y = 0;
  return flat;
}

// Only the direction's way counts, as it is normalized here; the reach comes from `distance`. All
// hits are looked at, so their order does not matter, and one with any other tag blocks the line.
bool EnemyCtrl::CheckObstacle(engine::Vec3 direction, float distance) const {
  const engine::Ray ray{Object().Position(), engine::Normalized(direction)};
  for (const engine::Hit& hit : engine::Physics::RaycastAll(ray, distance)) {
    if (!IsClearTag(hit.collider->Object().Tag())) return false;
  }
  return true;
}

// Clearing isFindingPath makes this happen once per walk, until SetNextPathPoint sets it again.
// The view angle is measured to each side, so 10 means a cone 20 degrees wide. The ray is cast
// last, after the cheaper tests.
void EnemyCtrl::AttackDetection() {
  if (!isFindingPath || !attackEnable) return;
  const engine::Vec3 flat = FlatToPlayer();
  if (AngleToForward(flat, Object().Forward()) > angleOfView) return;
  if (!CheckObstacle(flat, glm::length(flat))) return;
  isFindingPath = false;
  StopImmediate();
  EnterAttack();
}

// A hit that leaves life makes a walking enemy attack if the line is clear, whatever its view
// angle and even before attackEnable is set. One that is already attacking is not restarted.
float EnemyCtrl::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  if (!sr || life <= 0 || !isFindingPath) return 0;
  const engine::Vec3 flat = FlatToPlayer();
  if (CheckObstacle(flat, glm::length(flat))) {
    isFindingPath = false;
    StopImmediate();
    EnterAttack();
  }
  return 0;
}

float EnemyCtrl::death(Result sr, Shot data) {
  constexpr float kDeathSeconds = 5;
  if (!sr) return 0;
  StopImmediate();
  if (sr->hitScore != 0) {
    // Set before the change of state, because EnemyDie reads it on entry. A score of 0 skips the
    // fall but still drops the gear and ends the enemy.
    if (sr->hitScore == 1) dieState = HitPos::HitBody;
    if (sr->hitScore == 2) dieState = HitPos::HitHead;
    fsmManager.ChangeState(Slot(State::Die));
  }
  OnDie();
  isDie = true;
  return kDeathSeconds;
}

void EnemyCtrl::OnDie() {
  FreeFall(weaponTrans);
  FreeFall(defenseTrans);
}

// Lets go of the first child only. Keeping the world pose makes it fall from where it was held.
void EnemyCtrl::FreeFall(engine::Ref<engine::SceneObject> trans) {
  if (!trans || trans->ChildCount() == 0) return;
  const auto held = trans->ChildAt(0);
  if (const auto box = held->Get<engine::BoxCollider>()) box->SetEnabled(true);
  if (const auto body = held->Get<engine::RigidBody>()) body->kinematic = false;
  held->SetParent(nullptr, engine::Keep::WorldPose);
}

int EnemyCtrl::GetAttack() const {
  constexpr int kFront = 0, kLeft = 1, kRight = 2;
  const engine::Vec3 flat = FlatToPlayer();
  if (glm::dot(flat, flat) <= 0 || AngleToForward(flat, Object().Forward()) <= kFrontAttackDegrees) return kFront;
  // The sign of the dot product with the right axis tells the side, and a player exactly behind
  // gives about 0. The results 0, 1 and 2 follow the order of AttackState.
  return glm::dot(flat, Object().Right()) >= 0 ? kRight : kLeft;
}

void EnemyCtrl::LookAtPoint() {
  constexpr float kStep = 0.01f;
  if (!lookAtPoint) return;
  const engine::Vec3 flat = FlatToPlayer();
  if (glm::dot(flat, flat) <= 0) return;
  const engine::Quat wanted = engine::LookRotation(flat);
  // Each call closes a hundredth of the angle left, whatever the frame time. From 90 degrees with
  // a still player it takes about 677 calls to get below 0.1.
  Object().SetLocalRotation(engine::Slerp(Object().LocalRotation(), wanted, kStep));
  if (engine::Angle(Object().LocalRotation(), wanted) < kAlignedDegrees) lookAtPoint = false;
}

// Turns a step per frame towards a fixed point. The callback also runs when the object is already
// aligned, or is gone before the turn ends.
engine::Routine EnemyCtrl::RotateToward(engine::Vec3 target, engine::Ref<engine::SceneObject> mTrans, bool isTowardZ,
                                        std::function<void()> callBack) {
  while (mTrans) {
    const engine::Vec3 wanted = target - mTrans->Position();
    const engine::Vec3 axis = isTowardZ ? mTrans->Forward() : mTrans->Right();
    if (engine::Angle(axis, wanted) <= kAlignedDegrees) break;
    const engine::Quat turn = engine::FromToRotation(isTowardZ ? engine::kForward : engine::kRight, wanted);
    // glm's quaternion lerp takes only factors from 0 to 1, so a long frame must be clamped. A
    // frame of 0.02 seconds gives 0.04, and one of half a second or more finishes the turn at
    // once.
    const float t = engine::Clamp01(2 * engine::Time::Delta());
    mTrans->SetRotation(glm::normalize(glm::lerp(mTrans->Rotation(), turn, t)));
    co_await engine::NextFrame();
  }
  if (callBack) callBack();
}

void EnemyCtrl::PlayAttackFx() {
  if (!weaponTrans) return;
  // Searched on the first call and kept, inactive effects included. A weapon with none is searched
  // again each time.
  if (muzzleEffects.empty())
    muzzleEffects = weaponTrans->GetAllInChildren<engine::Particles>(engine::Inactive::Include);
  for (const auto& effect : muzzleEffects) {
    if (effect) effect->Play();
  }
}
