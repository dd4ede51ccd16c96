/*
 * Runs a monster's attack as a cycle of a cooldown in OnFrame and a Launch routine. UseAttackSkill
 * creates the SkillObj that marks an attack as running; while mCurSkill is set, no second attack
 * starts and the cooldown stands still. Launch turns the monster, plays the clip, effect and
 * sound, waits for the wind-up and lets EmitBullet decide what the attack becomes. DestroyAll
 * stops the routine and ends the recorded effects and sounds. Init has to supply the monster
 * first, since OnFrame and UseAttackSkill do nothing without one.
 */
#include "game/targets/monsters/skill_controller.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/render/effects/particles.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/room_battle.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"
#include "game/targets/monsters/monster_anim_controller.h"
#include "game/targets/monsters/room_monster.h"
#include "game/targets/monsters/skill_bullet_controller.h"

ENGINE_REGISTER(SkillController, PlaySkillSound);

namespace {

constexpr std::string_view kEffectPath = "Prefabs/Effect/{0}";

Qel::Sound::SoundManager& Sounds() { return Qel::Sound::SoundManager::Instance(); }

}  // namespace

void SkillController::OnCreate() {
  engine::Bus::MarkPermanent(kReadyMessage);
  engine::Bus::Listen(kReadyMessage, this, [this] { OnZombieWalkToAttack(); });
}

// The listener registered in OnCreate captures this component, so it must be gone before the
// component is.
void SkillController::OnDestroy() { engine::Bus::Remove(kReadyMessage, this); }

void SkillController::Init(engine::Ref<TargetObject> obj) {
  mMonster = obj;
  mEmploySoldierTime = mEmploySoldierInitTime;
}

void SkillController::OnZombieWalkToAttack() {
  if (!mMonster || mMonster->IsDead() || mUpdateCheck || !isReadyToAttack) return;
  const auto animation = mMonster->AnimCtrl.As<MonsterAnimController>();
  if (!animation || animation->Type() != MonsterAnimController::MonsterAnimType::Move) return;
  mUpdateCheck = true;
  isReadyToAttack = false;
}

bool SkillController::IsReady() const {
  const auto walker = mMonster ? mMonster->EnemyCtrl : nullptr;
  return walker && walker->IsAttacking() && !mMonster->IsDead() && mMonster->IsActivated();
}

void SkillController::OnFrame() {
  if (!mMonster || mCurSkill || !IsReady()) return;
  if (!RoomBattle::IsFighting()) return;
  // Time counts just in frames where the monster is ready, the room is fighting and no attack
  // runs; a break in these pauses the count without resetting it. With the defaults, a monster
  // that stays ready strikes again after 3 seconds of cooldown, its turn and 0.5 seconds of
  // wind-up.
  mCoolTimeDelta += engine::Time::Delta();
  if (mCoolTimeDelta < coolTime) return;
  mCoolTimeDelta = 0;
  UseAttackSkill(mMonster->EnemyCtrl->playerPos);
}

bool SkillController::UseAttackSkill(engine::Vec3 playerPos) {
  if (mCurSkill || !mMonster || mMonster->IsDead()) return false;
  mCurSkill = std::make_shared<SkillObj>();
  // The position is fixed here, before the turn and the wind-up, so a bullet flies to the place
  // passed in when the attack began.
  mCurSkill->mPlayerPos = playerPos;
  mCurSkill->mBaseDamage = static_cast<float>(damage);
  mCurSkill->maxHp = mMonster->MaxLife;
  mSkillQueue.push_back(mCurSkill);
  launching = Start(Launch());
  return true;
}

engine::Routine SkillController::Launch() {
  mUpdateCheck = true;
  // The routine keeps its own reference, because it needs the walker again after the last wait.
  const engine::Ref<EnemyController> walker = mMonster->EnemyCtrl;
  if (walker) {
    walker->PauseMoving(0);
    co_await walker->FaceToPlayer();
  }
  // The monster can die or vanish while the routine waits, so it is checked again before each
  // later use.
  if (!mMonster || mMonster->IsDead()) co_return;
  PlaySkillAnimation();
  PlayAttackEffect(attackEffect, effectAttach ? effectAttach : engine::Ref<engine::SceneObject>(&Object()), windUp);
  PlaySkillSound(attackSound);
  co_await engine::Seconds(windUp);
  if (mMonster && !mMonster->IsDead()) EmitBullet();
  // Has to follow EmitBullet, which reads the player's position from mCurSkill. Clearing it lets
  // the cooldown run again, already during the wait below.
  mCurSkill = nullptr;
  mUpdateCheck = false;
  if (!mSkillQueue.empty()) mSkillQueue.pop_front();
  // Let the attack clip finish before walking on to the next attack point.
  co_await engine::Seconds(windUp);
  if (walker && mMonster && !mMonster->IsDead()) walker->ResumePathfinding(true, 0);
}

void SkillController::PlaySkillAnimation() {
  if (const auto animation = mMonster->AnimCtrl.As<MonsterAnimController>()) animation->PlayAttack(attackState);
}

void SkillController::PlaySkillSound(const std::string& soundName) {
  if (soundName.empty() || !Sounds().IsSoundOn()) return;
  Sounds().Play(soundName);
  // Names are recorded only for sounds that were played, so that DestroyAll can stop them by name.
  mSounds.push_back(soundName);
}

// Needs a monster and, for a bullet, a running skill. The outcomes are tried in order: a blasting
// monster goes off; without a usable row or a target manager the blow hurts the player at once;
// otherwise a bullet is made and thrown.
void SkillController::EmitBullet() {
  if (const auto info = RoomMonster::Of(*mMonster); info && info->IsBlasting()) return info->GoOff(true);
  const corvane::TargetDataDefine* row = bulletRow > 0 ? Tables().GetTargetDataByID(bulletRow) : nullptr;
  const engine::Ref<TargetManager> targets = mMonster->GetTargetMgr();
  if (!row || !targets) {
    if (const auto battle = RoomBattle::Current()) battle->HurtPlayer(damage);
    return;
  }
  mCurSkill->CreateAttackBullet(mMonster);
  const auto bullet =
      targets->LoadTree(*row, {.father = mMonster, .round = mMonster->mShootRound, .isNecessary = false});
  const engine::Ref<engine::SceneObject> from =
      bulletAttach ? bulletAttach : engine::Ref<engine::SceneObject>(&Object());
  const engine::Vec3 start = from->Position();
  // The bullet is placed before it is thrown, because Throw takes the current position as the
  // start of its curve.
  bullet->SetPos(start.x, start.y, start.z, true);
  bullet->Activate();
  if (const auto flight = bullet->BehaviourAs<SkillBulletController>()) {
    flight->Throw(mCurSkill->mPlayerPos, damage);
    mCurSkill->bulletCtrlList.push_back(flight);
  }
  ++mCurSkill->mCurLanuchNum;
}

void SkillController::PlayAttackEffect(const std::string& skillEffect, engine::Ref<engine::SceneObject> effectAttach,
                                       float durtion) {
  if (skillEffect.empty()) return;
  const auto original = engine::Resources::Load<engine::ObjectTemplate>(engine::Format(kEffectPath, skillEffect));
  if (!original) return;
  const engine::Ref<engine::SceneObject> effect = original->Instantiate(effectAttach);
  effect->ResetLocalPose();
  // mEffects and mCalls grow together, so one index names both an effect and its delayed removal.
  // DestroyAll relies on this, so no return may come between the two pushes.
  mEffects.push_back(effect);
  // With a durtion of 0.5 and particles that last 1.2 seconds, the effect stays for 1.2; if the
  // particles last 0.3, it stays for 0.5.
  const float lifetime = std::max(durtion, engine::Particles::PlayAll(*effect));
  mCalls.push_back(engine::Tween::Delay(this, lifetime, [effect] {
    if (effect) effect->Destroy();
  }));
}

// Entries stay in mEffects after their effect has ended, until DestroyAll clears the list, so the
// size alone would count too many.
int SkillController::LiveEffects() const {
  return static_cast<int>(
      std::ranges::count_if(mEffects, [](const auto& effect) { return effect && effect->IsAlive(); }));
}

void SkillController::DestroyAll() {
  mUpdateCheck = false;
  mCoolTimeDelta = 0;
  mCurSkill = nullptr;
  // Keeps an attack that is still winding up from emitting its bullet after mCurSkill has been
  // dropped.
  launching.Stop();
  for (size_t i = mEffects.size(); i-- > 0;) {
    // The delayed removal is cancelled first, so that it does not come back to an effect destroyed
    // here.
    if (i < mCalls.size()) mCalls[i].Cancel();
    if (mEffects[i]) mEffects[i]->Destroy();
  }
  mEffects.clear();
  mCalls.clear();
  // Moving the names out leaves mSounds empty, so a second call stops nothing twice.
  for (const std::string& sound : std::exchange(mSounds, {})) Sounds().Stop(sound);
}
