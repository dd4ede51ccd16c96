/*
 * Moves a bullet frame by frame in one of two ways: along a raised curve towards a fixed player
 * position, or around a monster that it guards. Throw and Guard set up the state that OnFrame
 * reads, and guarding takes precedence over flight. A flight ends in Arrive, which hurts the
 * player, or in death, which bursts the bullet into pieces through Explode. mBulletUpdate says
 * whether a flight is running, and mHasExploded stops both kinds of movement. OnCreate must run
 * before Explode, which recognises the pieces by the poses stored there.
 */
#include "game/targets/monsters/skill_bullet_controller.h"

#include <numeric>

#include "engine/asset/resources.h"
#include "engine/audio/sound_source.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/orrin_utils.h"
#include "game/modes/practice/room_battle.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_object.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(SkillBulletController);

namespace {

constexpr std::string_view kEffectPath = "Prefabs/Effect/{0}";
constexpr float kReach = 1;

bool SoundOn() { return Qel::Sound::SoundManager::Instance().IsSoundOn(); }

void PlayOnce(const std::string& effectName, engine::Vec3 at) {
  ludra::Utils::PlayEffectWithName(engine::Format(kEffectPath, effectName), at, 0);
}

}  // namespace

bool SkillBulletObj::AttackPlayer(const engine::SceneObject& bullet) const {
  const engine::Vec3 at = bullet.Position();
  // The flight ends towards smaller z, so a bullet that has dropped below the player's z counts as
  // arrived however far aside it is. With the player at the origin, a bullet at x 5 and z -0.1 has
  // arrived, while one at x 0 and z 2 has not.
  return glm::distance(at, TargetPlayerPos) <= kReach || at.z < TargetPlayerPos.z;
}

// An empty list sums to 0, which is how IsDefenceBullet tells a bullet without defences from one
// that Guard gave a positive defence.
int SkillBulletObj::GetMaxDefence() const {
  return std::accumulate(bulletDefanceList.begin(), bulletDefanceList.end(), 0);
}

void SkillBulletController::OnCreate() {
  if (partsInnerRoot) {
    for (const auto& part : partsInnerRoot->Children()) {
      // The keys matter as well as the poses: Explode throws just the children recorded here, so a
      // part attached later is left alone.
      mOrigPositions[part.Get()] = part->LocalPosition();
      mOrigRotations[part.Get()] = part->LocalRotation();
    }
  }
  for (size_t i = 0; i < bulletStats.size(); ++i) {
    if (bulletStats[i]) bulletStats[i]->SetActive(i == 0);
  }
}

void SkillBulletController::Throw(engine::Vec3 playerPos, int damage) {
  constexpr float kArcHeight = 3;
  BulletObj.bulletDamage = damage;
  BulletObj.TargetPlayerPos = playerPos;
  // The curve starts wherever the object stands, so the caller has to place the bullet before
  // throwing it.
  mStartPos = Object().Position();
  mMidPos = (mStartPos + playerPos) * 0.5f + engine::Vec3(0, kArcHeight, 0);
  // The time comes from the straight distance, not from the longer curve: 18 units at speed 9 take
  // 2 seconds. The floor of 0.2 keeps OnFrame from dividing by zero when the start and the player
  // coincide.
  flySeconds = std::max(glm::distance(mStartPos, playerPos) / flySpeed, 0.2f);
  start_time = engine::Time::Now();
  t = 0;
  mBulletUpdate = true;
  PlayFlySound();
}

void SkillBulletController::Guard(engine::Ref<TargetObject> father, float radius, float startDegrees, int defence) {
  guarded = father;
  guardRadius = radius;
  guardDegrees = startDegrees;
  BulletObj.bulletDefanceList = {defence};
  mBulletUpdate = false;
  // Puts the bullet on its circle at once, instead of leaving it where it was made until the next
  // frame.
  Circle();
}

void SkillBulletController::Circle() {
  constexpr float kBob = 0.25f;
  const auto centre = guarded->ModelCenter ? guarded->ModelCenter : guarded->m_objShape;
  if (!centre) return;
  guardDegrees += guardSpeed * engine::Time::Delta();
  const float around = glm::radians(guardDegrees);
  // Doubling the angle makes the bullet bob twice in each turn. At 90 degrees a second a turn
  // lasts 4 seconds, and the first peak of 0.25 comes at 45 degrees.
  const engine::Vec3 offset{std::cos(around) * guardRadius, kBob * std::sin(2 * around),
                            std::sin(around) * guardRadius};
  Object().SetPosition(centre->Position() + offset);
}

void SkillBulletController::OnFrame() {
  if (guarded && !mHasExploded) return Circle();
  if (!mBulletUpdate || mHasExploded) return;
  // The clamp keeps a long frame from carrying the bullet beyond the end of the curve, and
  // reaching 1 ends the flight below.
  t = std::min((engine::Time::Now() - start_time) / flySeconds, 1.0f);
  const Qel::Util::Bezier curve{mStartPos, mMidPos, BulletObj.TargetPlayerPos};
  Object().SetPosition(curve.GetPointAtTime(t));
  Object().Rotate({0, 0, 360 * engine::Time::Delta()});
  if (BulletObj.AttackPlayer(Object()) || t >= 1) Arrive();
}

void SkillBulletController::Arrive() {
  // Cleared first so that the next frame cannot land the same hit again, even when the early
  // return below is taken.
  mBulletUpdate = false;
  if (targetObj && targetObj->IsDead()) return;
  Debris::PlayAny(hitSounds);
  if (!hitEffect.empty()) PlayOnce(hitEffect, Object().Position());
  if (const auto battle = RoomBattle::Current()) battle->HurtPlayer(BulletObj.bulletDamage);
  mIsAutoDestroy = true;
  if (targetObj) {
    targetObj->SetIsDead(true);
    targetObj->DestroyTarget(true);
  }
}

float SkillBulletController::death(Result sr, Shot data) {
  constexpr float kPiecesSeconds = 1.2f;
  mBulletUpdate = false;
  Explode();
  engine::Bus::Broadcast("CHECK_MATCHEND");
  // The pieces fall for a moment before the bullet is removed.
  return kPiecesSeconds;
}

void SkillBulletController::PlayFlySound() {
  if (SoundOn()) Debris::PlayAny(flySounds);
}

void SkillBulletController::HiddenBulletEffect(const std::string& soundName, const std::string& effectName,
                                               const std::string& attachName,
                                               engine::Ref<engine::SceneObject> targetTrans) {
  // The sound and the effect are independent, and an empty name skips its own part. The effect
  // also needs a child called attachName under targetTrans, whose position is read once, at the
  // time of the call.
  if (SoundOn() && !soundName.empty()) Qel::Sound::SoundManager::Instance().Play(soundName);
  if (effectName.empty()) return;
  const auto attach = OrrinUtils::FindChild(targetTrans, attachName);
  if (attach) PlayOnce(effectName, attach->Position());
}

void SkillBulletController::PlayHitEffect(const std::string& skillEffect,
                                          engine::Ref<engine::SceneObject> effectAttach) {
  if (!skillEffect.empty() && effectAttach) PlayOnce(skillEffect, effectAttach->Position());
}

void SkillBulletController::Explode(std::optional<engine::Vec3> forceVector) {
  // The first call does the work, and later ones return here, so the pieces are thrown once.
  if (std::exchange(mHasExploded, true)) return;
  if (!splashSounds.empty() && SoundOn()) Debris::Play(splashSounds[engine::Random::Range(0, splashSounds.size())]);
  // A given vector counts twice: its length replaces the default strength, and the vector itself
  // is added to each push. {0, 3, 4} gives a strength of 5 plus an added {0, 3, 4}; without a
  // vector the strength is defaultExplosionForce and nothing is added.
  const float force = forceVector ? glm::length(*forceVector) : defaultExplosionForce;
  const engine::Vec3 offset = forceVector.value_or(engine::Vec3(0));
  if (partsOuterRoot) partsOuterRoot->SetActive(false);
  if (!partsInnerRoot) return;
  partsInnerRoot->SetActive(true);
  const engine::SceneObject& facing = targetObj && targetObj->m_objShape ? *targetObj->m_objShape : Object();
  for (const auto& part : partsInnerRoot->Children()) {
    if (!mOrigPositions.contains(part.Get())) continue;
    if (const auto collider = part->Get<engine::Collider>()) collider->SetEnabled(true);
    const auto body = part->Get<engine::RigidBody>();
    if (!body) continue;
    // Forces do not move a kinematic body, so it is released first. Clearing both velocities keeps
    // old motion from adding to the push.
    body->kinematic = false;
    body->SetVelocity(engine::Vec3(0));
    body->SetAngularVelocity(engine::Vec3(0));
    const engine::Vec3 dir = facing.Forward() + engine::Random::Range(0.4f, 0.8f) * facing.Up() +
                             engine::Random::Range(-0.9f, 0.9f) * facing.Right();
    body->AddForce(offset + force * dir);
    // The cross product gives an axis at right angles to the throw, so the piece tumbles along its
    // path.
    body->AddTorque(glm::cross(partsInnerRoot->Up(), dir));
  }
}
