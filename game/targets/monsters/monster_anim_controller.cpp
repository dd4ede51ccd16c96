/*
 * Plays an animator's states by name and remembers the last one, so that asking for it again need
 * not restart it. The walk's effect and sound are started apart from its animation and last until
 * StopMove, which the caller has to call, as no other method here ends them. Once the monster is
 * dead, its clips' sound events and ResumeAction do nothing.
 */
#include "game/targets/monsters/monster_anim_controller.h"

#include "engine/animation/animator.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(MonsterAnimController, SkillSoundEvt, SkillEffectEvt, SkillAttackEvt);

namespace {

constexpr std::string_view kBlankState = "New State";
constexpr std::string_view kEffectPath = "Prefabs/Effect/{0}";

Qel::Sound::SoundManager& Sounds() { return Qel::Sound::SoundManager::Instance(); }

}  // namespace

void MonsterAnimController::OnCreate() {
  if (!mAnimator) mAnimator = Object().GetInChildren<engine::Animator>(engine::Inactive::Include);
  mCurType = MonsterAnimType::Idle;
  engine::Bus::MarkPermanent(kEmitBulletMessage);
  // The listener holds a bare pointer to this component, so OnDestroy must remove it, or a later
  // message would call into a destroyed object.
  engine::Bus::Listen(kEmitBulletMessage, this, [this] { SkillAttackEvt(); });
}

void MonsterAnimController::OnDestroy() { engine::Bus::Remove(kEmitBulletMessage, this); }

bool MonsterAnimController::IsLiving() const { return Monster && !Monster->IsDead(); }

// A name that the animator lacks changes nothing, not even the remembered name.
void MonsterAnimController::Play(const std::string& name, bool replay) {
  if (!mAnimator || !mAnimator->HasState(name)) return;
  if (name == mCurAnimName) {
    if (!replay) return;
    // Passing through the blank state first makes the animator leave the state that it is to start
    // again.
    if (mAnimator->HasState(kBlankState)) mAnimator->Play(kBlankState);
  }
  mCurAnimName = name;
  mAnimator->Play(name, 0);
}

void MonsterAnimController::PlayIdle() {
  mCurType = MonsterAnimType::Idle;
  Play(std::string(Anim_name_idle), false);
}

bool MonsterAnimController::MHasWalkAnim() const { return mAnimator && mAnimator->HasState(Anim_name_walk); }

// Goes past Play, so each call restarts the walk. The type becomes Move even when there is no walk
// and the answer is false.
bool MonsterAnimController::PlayMove() {
  constexpr float kLatestStart = 0.5f;
  mCurType = MonsterAnimType::Move;
  if (!MHasWalkAnim()) return false;
  const auto kind = Monster ? Monster->monsterType() : GlobalTypes::MonsterType::Enemy;
  const bool fromStart = kind == GlobalTypes::MonsterType::Zombie || kind == GlobalTypes::MonsterType::ZombieBoss;
  mCurAnimName = Anim_name_walk;
  // Zombies start at 0 and others somewhere from 0 to 0.4995, so that monsters that set off
  // together do not step alike.
  mAnimator->Play(Anim_name_walk, fromStart ? 0 : engine::Random::Range(0.0f, kLatestStart * 0.999f));
  return true;
}

void MonsterAnimController::PlayAttack(const std::string& animName) {
  if (!mAnimator || animName.empty()) return;
  mCurType = MonsterAnimType::Attack;
  Play(animName, true);
}

void MonsterAnimController::PlayDeath() {
  mCurType = MonsterAnimType::Death;
  if (!mAnimator || !mAnimator->HasState(Anim_name_death)) return;
  mCurAnimName = Anim_name_death;
  mAnimator->Play(Anim_name_death, 0);
  // A pause leaves the speed at 0, which would freeze the death on its first frame.
  mAnimator->speed = 1;
}

// The first effect holds until StopMove: another name in the meantime is ignored. A load that
// failed is tried again on the next call.
void MonsterAnimController::PlayMoveEffect(const std::string& skillEffect,
                                           engine::Ref<engine::SceneObject> effectAttach) {
  if (skillEffect.empty() || !effectAttach) return;
  if (!mEffectPrefab) {
    mEffectPrefab = engine::Resources::Load<engine::ObjectTemplate>(engine::Format(kEffectPath, skillEffect));
  }
  if (!mEffectPrefab || mMoveEffect) return;
  mMoveEffect = mEffectPrefab->Instantiate(effectAttach);
  mMoveEffect->ResetLocalPose();
}

void MonsterAnimController::PlayAnimSound(const std::string& soundName) {
  // A sound that is already playing is not recorded either, so StopMove will not stop one that was
  // started elsewhere.
  if (!Sounds().IsSoundOn() || soundName.empty() || Sounds().IsPlaying(soundName)) return;
  mMoveSoundName = soundName;
  Sounds().Play(soundName);
}

void MonsterAnimController::StopMove() {
  mEffectPrefab = nullptr;
  if (mMoveEffect) mMoveEffect->Destroy();
  mMoveEffect = nullptr;
  if (!mMoveSoundName.empty()) Sounds().Stop(std::exchange(mMoveSoundName, {}));
}

void MonsterAnimController::PauseAction() {
  if (!mAnimator) return;
  // A second pause in a row finds speed 0 and must not save it, or ResumeAction would bring back 0
  // instead of, say, 1.5.
  if (mAnimator->speed > 0) mPreSpeed = mAnimator->speed;
  mAnimator->speed = 0;
}

void MonsterAnimController::ResumeAction() {
  if (mAnimator && IsLiving()) mAnimator->speed = mPreSpeed;
}

void MonsterAnimController::SkillSoundEvt(std::string soundName) {
  // A monster with a skill controller gets no sound from this event.
  if (IsLiving() && !Monster->SkillCtrl) PlayAnimSound(soundName);
}
