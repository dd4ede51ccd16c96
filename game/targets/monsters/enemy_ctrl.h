#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/state_info.h"
#include "engine/routine/routine.h"
#include "game/targets/model/animation_player.h"

namespace engine {
class Animator;
class NavAgent;
class Particles;
}  // namespace engine

class EnemyCtrl;
class ShootMediator;

/// One state of an enemy's machine. With a callback it counts the time of the animator's state, and calls back once
/// that has passed.
class FSMStateBase {
 public:
  virtual ~FSMStateBase() = default;

  virtual void OnEnter(std::function<void()> callBack);
  virtual void OnStay();
  virtual void OnExit();
  /// Mirrors the animator's object along x, or undoes that.
  void SetRot(bool isRot);

  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<EnemyCtrl> enemyCtrl;

 protected:
  float StateLength() const { return stateInfo.length; }

  engine::StateInfo stateInfo;
  bool isInitialized = false;
  std::function<void()> OnPlayComplete;
  bool isPlayedComplete = false;
  float time = 0;
  engine::Vec3 aniRot{1, 1, 1};
  bool changeRot = false;
};

/// A small machine of numbered states, one of them current.
class FSMManager {
 public:
  void OnInit(int stateCount);
  /// Into the next free slot; nothing when all are taken.
  void AddState(std::shared_ptr<FSMStateBase> state);
  void ChangeState(int index, std::function<void()> callBack = {});
  void OnStay();
  void DeleteState(int index) {}
  int Current() const { return curStateIndex; }
  FSMStateBase* State(int index) const;

 private:
  std::vector<std::shared_ptr<FSMStateBase>> allState;
  signed char curStateCount = -1;
  signed char curStateIndex = -1;
};

/// An enemy that walks a path, stops to attack when it sees the player along a clear line, jumps or crouches, and
/// falls to the front or the back by where it was hit.
class EnemyCtrl : public AnimationPlayer {
 public:
  enum class EnemyStateAni { Move, Attack, SpecialAction, Die, InterimState, MaX };
  enum class MoveState {
    WalkFront,
    WalkSideRight,
    WalkSideLeft,
    RunFront,
    RunSideRight,
    RunSideLeft,
    JumpFront,
    JumpLeft,
    JumpRight
  };
  enum class AttackState { StandAttackFront, StandAttackSideLeft, StandAttackSideRight };
  enum class AttackAction { Stand, Crouch };
  enum class ActionState { None, ActionJump, ActionCrouch, Max };
  enum class DieState { DieFront, DieBack };
  enum class HitPos { None, HitHead, HitBody };

  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  float death(Result sr, Shot data) override;

  void InitFSM();
  void InitData() {}
  engine::Routine OnInit();
  void SetTrackTarget(engine::Vec3 endPos);
  void SetNextPathPoint();
  void EnterAttack();
  engine::Routine RotateToward(engine::Vec3 target, engine::Ref<engine::SceneObject> mTrans, bool isTowardZ,
                               std::function<void()> callBack);
  void LookAtPoint();
  /// Which way to attack: front, left or right.
  int GetAttack() const;
  /// Whether the line is clear of all but monsters and what shots pass through.
  bool CheckObstacle(engine::Vec3 direction, float distance) const;
  void StopImmediate();
  void OnDie();
  static void FreeFall(engine::Ref<engine::SceneObject> trans);
  void AttackDetection();
  void PlayAttackFx();
  int GetDamageValue(Result sr, int m_life) const { return 1; }
  void OnPathFinding() {}
  void GetAniClipByName() {}

  int CurrentState() const { return fsmManager.Current(); }
  bool IsDie() const { return isDie; }
  HitPos DieHitPos() const { return dieState; }

  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::NavAgent> navAgent;
  float minDistance = 5;
  float attackInterval = 0;
  int repeatCount = 1;
  engine::Ref<engine::SceneObject> weaponTrans, defenseTrans;
  int index = -1;
  bool isFindingPath = false;
  engine::Ref<ShootMediator> mMediator;
  float attackRadius = 0;
  engine::Vec3 playerPos{0};
  float angleOfView = 10;
  bool attackEnable = false;
  ActionState actionState = ActionState::None;
  float walkSpeed = 0;
  engine::Ref<engine::SceneObject> parentTrans;
  bool isRotate = false;
  std::function<void()> doJob;
  bool lookAtPoint = false;

 private:
  ENGINE_COMPONENT(EnemyCtrl, mAnimator, attackInterval, repeatCount, weaponTrans, defenseTrans, attackRadius,
                   walkSpeed, angleOfView);

  void OnFirstFrame() override;
  void OnFrame() override;
  /// The way to the player over the ground, and how far it is.
  engine::Vec3 FlatToPlayer() const;

  FSMManager fsmManager;
  bool isDie = false;
  HitPos dieState = HitPos::None;
  std::vector<engine::Ref<engine::Particles>> muzzleEffects;
};

/// Walks on; the animator's state does the rest.
class EnemyMove : public FSMStateBase {
 public:
  EnemyCtrl::MoveState moveState = EnemyCtrl::MoveState::WalkFront;
};

/// Strikes `repeatCount` times in a row, then waits out `attackInterval`.
class EnemyAttack : public FSMStateBase {
 public:
  void OnEnter(std::function<void()> callBack) override;
  void OnStay() override;
  void OnExit() override;

 private:
  float attackInterval = 0;
  int repeatCount = 0;
  int repeatIndex = 0;
  float intervalTime = 0;
  float mTime = 0;
};

/// Jumps ahead or crouches.
class EnemyAction : public FSMStateBase {
 public:
  void OnEnter(std::function<void()> callBack) override;
  void OnStay() override;

  float Speed = 10;
};

/// Falls to the front from a body shot and to the back from a head shot.
class EnemyDie : public FSMStateBase {
 public:
  void OnEnter(std::function<void()> callBack) override;
};

class EnemyInterimState : public FSMStateBase {};
