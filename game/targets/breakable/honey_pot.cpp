/*
 * Sends a swarm after each of up to two nearby animals and lets it sting them. `SendBees` starts a
 * `Move` step per animal, whose end calls `EndAction`; that hangs stinging bees on the head and
 * hands their script `DeadByBeeAttack` as its callback. `s_audioCount` is shared by all of this:
 * it rises with each swarm and falls through `SilenceOneSwarm`, which stops the flying sound at
 * zero.
 */
#include "game/targets/breakable/honey_pot.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/audio/sound_source.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/shoot_data.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/targets/animals/animal_helpers.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/kit/kit_utils.h"
#include "game/ui/steps/step_working_class.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr size_t maxAttackNum = 2;
constexpr int attackCount = 5;
constexpr float attackInterval = 0.6f;

/// Flies an object after another until it is near enough.
class Move : public Ludra::WorkControl::Step {
 public:
  Move(Ref<SceneObject> mover, Ref<SceneObject> goal, float speed, float nearEnough, engine::Action<> arrived)
      : s_moveTarget(mover), s_endTransform(goal), s_moveSpeed(speed), s_endDis(nearEnough), s_endAction(arrived) {}

  void OnStart() override {}
  void OnUpdate(float deltaTime) override {
    // Within range nothing moves any more. This also keeps the direction below from being zero
    // when the mover sits on its goal, as a distance of 0 passes for any range of 0 or more.
    if (CanEnd()) return;
    const Vec3 at = s_moveTarget->Position(), goal = s_endTransform->Position();
    s_moveTarget->SetPosition(engine::MoveTowards(at, goal, s_moveSpeed * deltaTime));
    s_moveTarget->SetRotation(engine::LookRotation(goal - at));
  }
  void OnEnd() override { s_endAction(); }
  bool CanEnd() override { return glm::distance(s_moveTarget->Position(), s_endTransform->Position()) <= s_endDis; }

 private:
  Ref<SceneObject> s_moveTarget, s_endTransform;
  float s_moveSpeed, s_endDis;
  engine::Action<> s_endAction;
};

bool IsLiving(const Ref<TargetObject>& animal) { return animal && !animal->IsDead(); }

void Howl(const TargetObject& animal) {
  const auto* row = Tables().GetTargetEffectByID(animal.m_targetData->Type);
  if (!animal.normalBehavior || !row || row->HowlSoundPath.empty()) return;
  animal.normalBehavior->PlayAudio(
      engine::Resources::Load<engine::Sound>(engine::Format("Sound/{0}", row->HowlSoundPath)));
}

}  // namespace

ENGINE_REGISTER(TargetHoneyFlyingEffect_moorstalk);

bool TargetHoneyFlyingEffect_moorstalk::SendBees(Vec3 from) {
  TaskManager::Instance().UpdateTaskPrograss(TaskConditionType::HitHoney, 0);
  for (const Animal& animal : GetTargetArray()) {
    const ObjectRef head = animal->m_shape->shape.headPoint;
    const ObjectRef swarm = ludra::Utils::CreateGameObject(HoneyAttackEffect, nullptr, from);
    ++s_audioCount;
    const auto chase = std::make_shared<Move>(swarm, head, FlyingSpeed, head->Get<HeadPointDraw>()->GetRange(),
                                              engine::Action<>{this, [=, this] { EndAction(animal, swarm, head); }});
    Ludra::WorkControl::StepWorkingClass::Ensure().AddStepControll(
        std::make_shared<Ludra::WorkControl::StepControllClass>(
            std::vector<std::shared_ptr<Ludra::WorkControl::Step>>{chase}, [=] { return swarm && head; }));
  }
  // Counts swarms still flying from an earlier call too, so it can be true when this call found no
  // animal.
  return s_audioCount > 0;
}

auto TargetHoneyFlyingEffect_moorstalk::GetTargetArray() const -> std::vector<Animal> {
  std::vector<Animal> animals = targetObj->GetTargetMgr()->foundRealTarget(curRound);
  // Runs before the sort because the distance is read through the animal, which may be null until
  // here.
  std::erase_if(animals, [](const Animal& animal) { return !IsLiving(animal) || !animal->m_shape->shape.headPoint; });
  std::ranges::stable_sort(animals, {}, [this](const Animal& animal) {
    return glm::distance(animal->targetCtrl->Object().Position(), Object().Position());
  });
  // The `min` lets this only shrink the list: five animals become two, one stays one.
  animals.resize(std::min(animals.size(), maxAttackNum));
  return animals;
}

void TargetHoneyFlyingEffect_moorstalk::EndAction(Animal animal, ObjectRef swarm, ObjectRef headPoint) {
  constexpr float kSearchSeconds = 2, kGiveUpSeconds = 2.5f;
  // The animal may have died during the flight. The swarm then lingers without a sting and is
  // counted out only after 2.5 seconds, the time at which the short effect goes too.
  if (!IsLiving(animal)) {
    swarm->Destroy(kSearchSeconds);
    ludra::Utils::CreateGameObject(AttackDisappear_short, nullptr, headPoint->Position())->Destroy(kGiveUpSeconds);
    engine::Tween::Delay(this, kGiveUpSeconds, [this] { SilenceOneSwarm(); });
    return;
  }
  // Kept relative to the head, so that each sting lands at the same spot beside it even after the
  // head has moved.
  const Vec3 offset = swarm->Position() - headPoint->Position();
  const ObjectRef bees = ludra::Utils::CreateGameObject(AttackDisappear_long, headPoint, {});
  bees->SetPosition(swarm->Position());
  const engine::Action<> sting{this, [=, this] { DeadByBeeAttack(animal, offset, headPoint); }};
  bees->GetOrAdd<ContinuousAttackScript>()->SetData(attackCount, attackInterval, true, sting);
  swarm->Destroy();
  SilenceOneSwarm();
  Howl(*animal);
}

void TargetHoneyFlyingEffect_moorstalk::DeadByBeeAttack(Animal animal, Vec3 offset, ObjectRef headPoint) const {
  constexpr float kSecondsToEndCheck = 1;
  if (!IsLiving(animal)) return;
  // A fifth of the full life per sting, in whole numbers. With a `MaxLife` of 100 the damage is
  // 20: at a `Life` of 40 the animal is hurt and flees, at 20 the strict comparison below fails
  // and this sting is the lethal one.
  const int worth = animal->m_targetData->Value, damage = animal->MaxLife / attackCount;
  const auto shot = StingRecord(*animal, headPoint->Position() + offset, worth, headPoint->Get<engine::Collider>());
  if (damage < animal->Life()) {
    animal->HandleDamage(*shot->listResults.back(), damage);
    if (animal->normalBehavior) animal->normalBehavior->EscapeBehavior();
    return;
  }
  // The cast drops the fraction: a worth of 15 at a magnification of 1.5 scores 22.
  Debris::AddToScore(static_cast<int>(worth * corvane::CacheDataClass::GetScoreMagnification()));
  // Set first, so that it already holds while the lethal hit below is handled.
  animal->HoneyAttackDead = true;
  animal->MultiOnCollider(shot, shot->listResults.back(), 0, damage);
  const auto mediator = animal->mediator();
  mediator->Later(kSecondsToEndCheck, [mediator] { mediator->MatchEndForBottle(); });
}

void TargetHoneyFlyingEffect_moorstalk::SilenceOneSwarm() {
  if (--s_audioCount <= 0) BeeFlying->Stop();
}
