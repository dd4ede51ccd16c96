/*
 * Sends a swarm object from the hive to a living woman of the current round and kills her shortly
 * after it lands. SendBees picks the target and sets Flying, OnFrame moves the swarm, and Arrive
 * either disperses it or starts the sting, whose delayed end passes a made-up shot record to her
 * collider handling. She can die in the meantime, so her state is checked again at each stage.
 */
#include "game/targets/figures/target_honey_flying_effect.h"

#include "engine/audio/sound_source.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/battle/records/shoot_data.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/figures/target_explod_effect.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/kit/kit_utils.h"

using engine::Tween;

ENGINE_REGISTER(TargetHoneyFlyingEffect);

bool TargetHoneyFlyingEffect::SendBees(engine::Vec3 from) {
  woman = FindWoman(curRound);
  if (!woman) return false;
  const auto figure = woman->BehaviourAs<TargetExplodEffect>();
  // Set before the swarm sets out, because from here on the figure refuses to cheer.
  figure->IsAttackedByBee = true;
  // The goal is fixed at launch; the swarm does not follow her head if it moves.
  FlyingEndPos = figure->head->Position();
  honeyFlyingGo = ludra::Utils::CreateGameObject(HoneyAttackEffect, nullptr, from);
  Flying = true;
  Debris::Play(BeeFlying);
  return true;
}

engine::Ref<TargetObject> TargetHoneyFlyingEffect::FindWoman(int round) const {
  for (const auto& target : targetObj->GetTargetMgr()->FoundObstacleTarget(round)) {
    const bool isWoman = target->TcType() == TargetObject::ObstacleType::Woman;
    // SendBees uses the figure without a test, so a woman lacking that behaviour must be passed
    // over here.
    if (isWoman && !target->IsDead() && target->BehaviourAs<TargetExplodEffect>()) return target;
  }
  return nullptr;
}

bool TargetHoneyFlyingEffect::IsWomanAlive() const { return woman && !woman->IsDead() && woman->m_objShape; }

void TargetHoneyFlyingEffect::OnFrame() {
  constexpr float kNear = 0.1f;
  if (!Flying || !honeyFlyingGo) return;
  const engine::Vec3 at = honeyFlyingGo->Position();
  if (glm::distance(at, FlyingEndPos) <= kNear) return Arrive();
  honeyFlyingGo->SetPosition(engine::MoveTowards(at, FlyingEndPos, FlyingSpeed * engine::Time::Delta()));
}

void TargetHoneyFlyingEffect::Arrive() {
  constexpr float kStingSeconds = 3, kCoverSeconds = 6.5f;
  constexpr float kSearchSeconds = 2, kGiveUpSeconds = 2.5f;
  // The swarm object outlives its arrival by two or three seconds, and OnFrame would call Arrive
  // again on each frame if this stayed set.
  Flying = false;
  if (!IsWomanAlive()) {
    honeyFlyingGo->Destroy(kSearchSeconds);
    return Disperse(AttackDisappear_short, nullptr, FlyingEndPos, kGiveUpSeconds);
  }
  const auto figure = woman->BehaviourAs<TargetExplodEffect>();
  figure->BeeAction();
  // The covering effect lasts 6.5 seconds and the sting lands after 3, so the bees still hide her
  // for 3.5 seconds as she dies.
  Disperse(AttackDisappear_long, figure->BeePos, {}, kCoverSeconds);
  honeyFlyingGo->Destroy(kStingSeconds);
  Tween::Delay(this, kStingSeconds, [this] { WomanDeadByBeeAttack(); }).On(&Object());
}

void TargetHoneyFlyingEffect::Disperse(const Effect& effect, engine::Ref<engine::SceneObject> parent, engine::Vec3 at,
                                       float seconds) {
  if (const auto bees = ludra::Utils::CreateGameObject(effect, parent, at)) bees->Destroy(seconds);
  Tween::Delay(this, seconds, [this] { BeeFlying->Stop(); }).On(&Object());
}

void TargetHoneyFlyingEffect::WomanDeadByBeeAttack() {
  if (!IsWomanAlive()) return;
  const auto shot = StingRecord(*woman, FlyingEndPos, 0, nullptr);
  // Her remaining life is cut to 1 before the hit is delivered, however much she had.
  woman->m_life = 1;
  woman->MultiOnCollider(shot, shot->listResults.back(), 0, 0);
}
