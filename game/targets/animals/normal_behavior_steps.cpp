/*
 * Moves an animal through chains of steps that the shared StepWorkingClass runs. A patrol leg
 * walks to a route point, rests there and then starts a new chain for the next leg; a run heads
 * for an escape or attack point and then acts on the behaviour type. Each chain that moves begins
 * by asking the animator for a gait, and s_isMove tells it that the agent has set out. StopNavWork
 * therefore has to clear that flag before such a chain starts, or its first step would end at
 * once.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/target_rows.h"
#include "game/targets/animals/escape_points.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/zones/hp_manager.h"
#include "game/ui/steps/step_working_class.h"

using engine::Vec3;
using namespace Ludra::WorkControl;

namespace {

/// A step of one animal. Its chain is dropped before the animal goes.
class AnimalStep : public Step {
 public:
  explicit AnimalStep(NormalBehavior& animal) : animal(animal) {}
  void OnStart() override {}
  void OnUpdate(float deltaTime) override {}
  void OnEnd() override {}

 protected:
  NormalBehavior& animal;
};

}  // namespace

/// Stands for a while, then patrols.
class NormalBehavior::TimerStep : public AnimalStep {
 public:
  TimerStep(NormalBehavior& animal, float seconds) : AnimalStep(animal), timerClass(seconds) {}
  void OnUpdate(float deltaTime) override { timerClass.Advance(deltaTime); }
  bool CanEnd() override { return timerClass.IsTimerOver(); }
  void OnEnd() override { animal.NewXunLu(); }

 protected:
  TimerClass timerClass;
};

/// Starts to walk.
class NormalBehavior::MoveToPoint01 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;
  void OnStart() override { animal.Move(animal.m_walk, &NormalBehavior::SetOutOnRoute); }
  bool CanEnd() override { return animal.s_isMove; }
};

/// Goes on until it reaches a place to stop at.
class NormalBehavior::MoveToPoint02 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;
  void OnStart() override {
    // A runner stops at its one destination. The test for an empty route must come before
    // WaitsAtPoint, which reads the current route point.
    s_isStop = animal.animatorController->behaviorType() != BehaviorType::Normal || animal.s_lujingArray.empty() ||
               WaitsAtPoint();
  }
  void OnUpdate(float deltaTime) override {
    if (!animal.s_isMove || !IsThere()) return;
    if (s_isStop) {
      animal.StopNavWork();
      arrived = true;
      return;
    }
    // A point without a rest is passed without stopping, and whether to stop is worked out afresh
    // for the next one.
    animal.NextRoutePoint();
    animal.navMeshAgent->SetDestination(animal.s_lujingArray[animal.m_index].position);
    s_isStop = WaitsAtPoint();
  }
  bool CanEnd() override { return arrived; }

 private:
  bool WaitsAtPoint() const { return animal.s_lujingArray[animal.m_index].timeLength > 0; }

  // The agent measures its stopping distance without height, so on a slope nothing else would ever arrive.
  bool IsThere() const {
    constexpr float kTolerance = 0.01f;
    constexpr float kCornerCut = 10;
    const engine::NavAgent& agent = *animal.navMeshAgent;
    const float left = glm::length(OnGround(agent.Destination() - animal.Object().Position()));
    // With a stopping distance of 0.5, a place to stop at is reached within 0.51. A point to pass
    // counts from 10.51 away, so the animal rounds the corner instead of slowing down on it.
    return left < agent.stoppingDistance + kTolerance + (s_isStop ? 0 : kCornerCut);
  }

  bool s_isStop = true;
  bool arrived = false;
};

/// Rests at a point of its route.
class NormalBehavior::MoveToPoint03 : public TimerStep {
 public:
  explicit MoveToPoint03(NormalBehavior& animal) : TimerStep(animal, 0) {}
  void OnStart() override {
    timerClass.maxTime = static_cast<float>(animal.s_lujingArray[animal.m_index].timeLength);
    // The index moves on only after the rest time is read. TimerStep's OnEnd then starts a leg
    // towards the new point.
    animal.NextRoutePoint();
    if (timerClass.maxTime > 0) animal.animatorController->Idle();
  }
};

/// Starts to run.
class NormalBehavior::Run01 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;
  void OnStart() override { animal.Move(animal.m_run, &NormalBehavior::SetOutRunning); }
  bool CanEnd() override { return animal.s_isMove; }
};

/// Does what it ran for.
class NormalBehavior::Run03 : public AnimalStep {
 public:
  using AnimalStep::AnimalStep;
  bool CanEnd() override { return true; }
  void OnEnd() override {
    animal.ResetEscPointData();
    // Read once, because FinishEscape may set the type back to Normal.
    const BehaviorType type = animal.animatorController->behaviorType();
    if (type == BehaviorType::Escape) animal.FinishEscape();
    if (type == BehaviorType::Attack) animal.BeginAttack();
  }
};

void NormalBehavior::StartChain(std::vector<std::shared_ptr<Step>> steps) {
  if (!StepWorkingClass::instance || !animatorController || !navMeshAgent) return;
  // The old chain has to stop, or two chains would steer the same agent.
  if (s_stepControllClass) s_stepControllClass->needStop = true;
  s_stepControllClass = std::make_shared<StepControllClass>(
      std::move(steps), [self = engine::Ref(this)] { return self && self->Object().IsActive() && !self->IsDead(); });
  StepWorkingClass::instance->AddStepControll(s_stepControllClass);
}

void NormalBehavior::RandomDelay() {
  StartChain({std::make_shared<TimerStep>(*this, engine::Random::Range(0.0f, m_delayMaxTime))});
}

// The timer step ends in NewXunLu, so a calmed animal goes back to its patrol without further
// orders.
void NormalBehavior::AlertAction() {
  StopNavWork();
  StartChain({std::make_shared<TimerStep>(*this, m_alertTime)});
}

void NormalBehavior::NewXunLu() {
  StopNavWork();
  if (s_lujingArray.empty()) return animatorController->Idle();
  StartChain({std::make_shared<MoveToPoint01>(*this), std::make_shared<MoveToPoint02>(*this),
              std::make_shared<MoveToPoint03>(*this)});
}

void NormalBehavior::Run() {
  StopNavWork();
  StartChain({std::make_shared<Run01>(*this), std::make_shared<MoveToPoint02>(*this), std::make_shared<Run03>(*this)});
}

void NormalBehavior::Move(MoveSpeedStruct gait, void (NormalBehavior::*setOut)()) {
  animatorController->Move(gait.aniMixing, [this, gait, setOut] {
    // If the animal is already under way, only its speed changes and its destination stays.
    if (!s_isMove) {
      (this->*setOut)();
      s_isMove = true;
      // When the gait arrives during a pause, the agent must not start yet. The destination is
      // cached with no velocity, and PlayAction sets the animal going.
      if (s_isPause) {
        s_navTargetPos = navMeshAgent->Destination();
        s_navVelocity = {};
        s_isCachePos = true;
      } else {
        navMeshAgent->Resume();
      }
    }
    SetSpeed(gait.aniMixing);
  });
}

void NormalBehavior::SetOutOnRoute() {
  animatorController->PlayEffect();
  navMeshAgent->SetDestination(s_lujingArray[m_index].position);
}

void NormalBehavior::SetOutRunning() {
  const BehaviorType type = animatorController->behaviorType();
  if (type == BehaviorType::Escape) {
    animatorController->StopEffect();
    // The return is decided on setting out and used in FinishEscape. A weight of 30 brings the
    // animal back on draws of 1 to 30; a weight of 0 never does, as the lowest draw is 1.
    s_isreturn = m_returnWeight >= engine::Random::Range(1, 101);
    navMeshAgent->SetDestination(GetEscapePoint());
  } else if (type == BehaviorType::Attack) {
    navMeshAgent->SetDestination(GetAttackPoint());
    // With an offset of 11 and a saved distance of 0.5, the agent stops 11.5 short of its
    // destination.
    navMeshAgent->stoppingDistance = m_attackPointOffset.z + s_stoppingDistance;
  }
}

Vec3 NormalBehavior::GetEscapePoint() {
  // The old point is given up first, so that the animal does not hold two and may choose the same
  // one again.
  ResetEscPointData();
  const auto eye = mainCamera();
  const auto point = ChooseEscapePoint(BattleDataSource::Instance().escapePointDataArray, Object().Position(),
                                       eye->Position(), eye->Forward());
  // With no point to flee to, it is already at its destination, so the run ends at once and
  // FinishEscape follows.
  if (!point) return Object().Position();
  point->targetObject = targetObject;
  return point->escapePoint;
}

// Nothing walks where the shooter stands, and the walkable place nearest to that could be on any side.
Vec3 NormalBehavior::GetAttackPoint() const {
  constexpr float kShooterRadius = 2;
  const Vec3 shooter = targetObject->mediator()->view->shooter->Object().Position();
  const auto ground = engine::Physics::Raycast({shooter, -engine::kUp}, kGroundReach);
  // Aims 2 units from the shooter on the animal's own side: with the shooter at x = 0 and the
  // animal at x = 30, the target is x = 2.
  return (ground ? ground->point : shooter) +
         engine::Normalized(OnGround(Object().Position() - shooter)) * kShooterRadius;
}

void NormalBehavior::FinishEscape() {
  auto& battle = BattleDataSource::Instance();
  animatorController->ResetAniState();
  // A forced escape overrides the draw, and the animal leaves for good. Otherwise it turns calm
  // again and walks back to the route point that was due.
  if (s_isreturn && !battle.IsForcedEscape()) {
    animatorController->SetBehaviorType(BehaviorType::Normal);
    return NewXunLu();
  }
  targetObject->DestroyTarget(false);
  targetObject->GetTargetMgr()->ShowNoNecessary(1, true);
  if (ConditionManager::Instance().CheckIsNeedTarget(targetObject->m_targetData->Type)) {
    // The reason is set only if the conditions still need this type, and before the mediator is
    // told about the end.
    battle.failReason = FailReason::TargetEscaped;
  }
  targetObject->mediator()->MatchEndForBottle();
}

void NormalBehavior::BeginAttack() {
  // HitEvent runs when the attack animation gets there. If another animator command comes first,
  // the blow is dropped and the match goes on.
  animatorController->Attack([this] { HitEvent(); });
  if (hpRootAttack && targetObject->hpManger) targetObject->hpManger->SwitchAttackHp(hpRootAttack);
}
