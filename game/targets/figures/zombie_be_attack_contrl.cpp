/*
 * Handles the sounds, limb loss and collapse of a monster built from parts. Hits are counted per
 * body part through the tag on the struck collider, and an arm or leg that reaches its limit is
 * thrown off. On death, monsters of one target type are also scored and announced, and then the
 * outer parts give way either to a wood effect or to the monster's own inner parts. A second
 * component turns animation events into broadcasts and an attack sound.
 */
#include "game/targets/figures/zombie_be_attack_contrl.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particles.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/sound/sound_manager.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/figures/break_effects.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/be_attack_controller.h"
#include "game/targets/monsters/monster_anim_controller.h"
#include "game/targets/zones/hp_manager.h"
#include "game/targets/zones/lifebar_manager.h"
#include "game/ui/kit/kit_utils.h"

using engine::Random;
using engine::Tween;

ENGINE_REGISTER(ZombieBeAttackContrl);
ENGINE_REGISTER(ColliderInfo);
ENGINE_REGISTER(ZombieAniEvent, OnLauchAttackSkill, ZombieEmitBullet, PlayAttackSound);

void ZombieBeAttackContrl::OnFirstFrame() {
  constexpr float kHeadStart = 3;
  // With no inner parts to scatter, FallApart will spawn the wood effect instead.
  useBreakEffect = partsInnerRoot->ChildCount() == 0;
  // Spreads the first yells out. With a limit of 10 the timer starts between 0 and 13: a start of
  // 4 waits 6 seconds, while a start of 12 yells on the next update.
  timer = Random::Range(0, timeLimit + kHeadStart);
}

void ZombieBeAttackContrl::OnFrame() {
  timer += engine::Time::Delta();
  if (timer < timeLimit) return;
  timer = 0;
  PlayYellSound();
}

void ZombieBeAttackContrl::PlayYellSound() {
  // The timer keeps running after death, so the dead must be silenced here.
  if (mAudioClips.empty() || !targetObj || targetObj->IsDead()) return;
  zombieYell->sound = mAudioClips[Random::Range(0, mAudioClips.size())];
  PlaySound(zombieYell);
}

// A source that is still playing is left to finish, so quick hits in a row do not restart the
// sound.
void ZombieBeAttackContrl::PlaySound(engine::Ref<engine::SoundSource> mAudio) {
  if (mAudio && mAudio->sound && !mAudio->IsPlaying()) Debris::Play(mAudio);
}

float ZombieBeAttackContrl::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  PlaySound(attackedSound);
  StaticAtkCount(sr);
  return 0;
}

int ZombieBeAttackContrl::armAttackLimit() const {
  constexpr int kBossLimit = 4;
  return targetObj->monsterType() == GlobalTypes::MonsterType::ZombieBoss ? kBossLimit : 1;
}

void ZombieBeAttackContrl::StaticAtkCount(Result sr) {
  if (!sr || !sr->hitCollider) return;
  // Colliders without a ColliderInfo add nothing to the counts.
  if (const auto info = sr->hitCollider->Object().Get<ColliderInfo>())
    SetAttackCount(info->mCollider, *sr->hitCollider);
}

void ZombieBeAttackContrl::SetAttackCount(ColliderTag colliderTag, engine::Collider& collider) {
  using enum ColliderTag;
  // Max has to be turned away before the tag is used as an index.
  if (colliderTag == Max) return;
  const int hits = ++beAttackedCount[static_cast<size_t>(colliderTag)];
  // Hits on the head and chest are counted, but these parts never drop off.
  if (colliderTag == Head || colliderTag == Chest) return;
  const bool isArm = colliderTag == ArmLeft || colliderTag == ArmRight;
  // The count already includes this hit: a boss loses an arm on the fourth hit to it, other
  // monsters on the first.
  if (hits >= (isArm ? armAttackLimit() : legAttackLimit())) AttackedDropDown(collider.Object());
}

void ZombieBeAttackContrl::AttackedDropDown(engine::SceneObject& trans) {
  constexpr engine::Vec3 kForce{0, 0, 1000};
  constexpr float kSecondsShown = 1;
  PlaySound(explodeSound);
  Debris::Throw(trans, kForce);
  // The part is hidden after a second, not destroyed. The callback holds it only by reference, so
  // the delay is bound to the part itself.
  Tween::Delay(&trans, kSecondsShown, [&trans] { trans.SetActive(false); }).On(&trans);
}

float ZombieBeAttackContrl::death(Result sr, Shot data) {
  constexpr float kDeathSeconds = 0.8f;
  if (targetObj->TcType() == TargetObject::ObstacleType::CSMonster) {
    CloseMonster();
    PlayGoldFx();
    MonsterDeadByType(sr, data);
  }
  // The yell, hit and explosion sources are stopped before FallApart starts the sounds of the
  // collapse.
  StopSoundOnDie();
  CloseColliderOnDie();
  FallApart();
  PlayDeathEffect(0);
  return kDeathSeconds;
}

void ZombieBeAttackContrl::CloseMonster() { BeAttackController::CloseMonster(*targetObj); }

void ZombieBeAttackContrl::MonsterDeadByType(Result sr, Shot data) {
  // The kill is added before the broadcast below, so a listener that reads the count finds this
  // one included.
  if (const auto view = engine::Scenes::FindFirst<ShootView>()) ++view->CurPlayer().kill;
  if (!hasBeenBoomKilled) LifebarManager::CreatFloatText(sr, data, targetObj);
  if (const auto animation = targetObj->AnimCtrl.As<MonsterAnimController>()) animation->PlayDeath();
  engine::Bus::Broadcast("CHECK_MATCHEND");
}

void ZombieBeAttackContrl::PlayGoldFx() {
  ludra::Utils::PlayEffectWithName("Prefabs/Effect/GoldExplodEffect", Object().Position(), 0);
}

void ZombieBeAttackContrl::FallApart() {
  partsOuterRoot->SetActive(false);
  if (useBreakEffect) {
    Qel::Sound::SoundManager::Instance().Play(woodBreakSound);
    WoodBreakEffectController::WoodBreakEffect(defaultExplosionForce, Object().Position(), woodScale);
    // The wood effect brings its own boards, so the inner root stays as it is.
    return;
  }
  partsInnerRoot->SetActive(true);
  Explode();
  OtherExplode(defaultExplosionForce);
}

void ZombieBeAttackContrl::Explode() { Debris::PlayAny(splashSounds); }

void ZombieBeAttackContrl::OtherExplode(float force) {
  for (const auto& part : partsInnerRoot->Children()) {
    // The blast takes its direction from the target's shape, not from each part, so the parts
    // share one heading.
    Debris::Blast(*part, targetObj->m_objShape->Rotation(), engine::kForward * force);
  }
}

void ZombieBeAttackContrl::PlayDeathEffect(float delayTime) {
  if (!deathFx) return;
  Tween::Delay(this, delayTime, [this] {
    deathFx->SetActive(true);
    // PlayAll's result sets how long the effect stays before it is destroyed.
    deathFx->Destroy(engine::Particles::PlayAll(*deathFx));
  }).On(deathFx);
}

void ZombieBeAttackContrl::StopSoundOnDie() {
  for (const auto& source : {explodeSound, attackedSound, zombieYell}) {
    if (source) source->Stop();
  }
}

void ZombieBeAttackContrl::CloseColliderOnDie() {
  if (targetObj->targetCtrl) targetObj->targetCtrl->ActiveCollider(false);
}

// The message carries no sender, so a listener cannot tell from it which zombie is ready.
void ZombieAniEvent::OnLauchAttackSkill() { engine::Bus::Broadcast("ZOMBIE_READY_TO_ATTACK"); }

void ZombieAniEvent::ZombieEmitBullet() { engine::Bus::Broadcast("ZOMBIE_Emit_Bullet"); }

void ZombieAniEvent::PlayAttackSound() {
  // Unlike the PlaySound method above, this does not wait for a sound that is still playing.
  if (mAttackAudio && mAttackAudio->sound) Debris::Play(mAttackAudio);
}
