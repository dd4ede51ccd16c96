#include "game/targets/monsters/buff_emitters.h"

#include "engine/audio/sound_source.h"
#include "engine/render/effects/particles.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/rooms/buff_manager.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(HornetController);
ENGINE_REGISTER(N2Controller);

namespace {

engine::Routine Repeat(float firstDelay, float every, std::function<void()> step) {
  co_await engine::Seconds(firstDelay);
  while (true) {
    step();
    co_await engine::Seconds(every);
  }
}

}  // namespace

void HornetController::InitData(engine::Ref<TargetObject> emitter, engine::Ref<TargetManager> targetMgr, int buffID,
                                int round, int playerAttack) {
  constexpr float kEvery = 1;
  const engine::Vec3 kSwarmAt{0, 8, 30};
  mEmitter = emitter;
  mTargetMgr = targetMgr;
  mBuffID = mTrigerBuffID = buffID;
  mRound = round;
  mPlayerAttack = playerAttack;
  Debris::Play(beeFlying);
  repeating = Start(Repeat(kEvery, kEvery, [this] { AddBuff(); }));
  if (effectAttack) ludra::Utils::PlayEffect(effectAttack, kSwarmAt, kSwarmSeconds);
  ending = corvane::Game::DelayedCall(
      this,
      [this] {
        StopSound();
        repeating.Stop();
      },
      kSwarmSeconds);
}

void HornetController::AddBuff() {
  if (!mTargetMgr || !mEmitter) return;
  ++buffsHanded;
  BuffAttachManager::Instance().AttachBuff(mBuffID, mTargetMgr->GetRemainEnemyList(mEmitter->mShootRound), mEmitter,
                                           mPlayerAttack);
}

void HornetController::StopSound() {
  if (beeFlying && Qel::Sound::SoundManager::Instance().IsSoundOn()) beeFlying->Stop();
}

void HornetController::OnDestroy() {
  StopSound();
  repeating.Stop();
  corvane::Game::CancelCall(ending);
}

void N2Controller::InitData(engine::Ref<TargetManager> targetMgr, float radius, int buffID, int round) {
  mTargetMgr = targetMgr;
  mAttackRadius = radius;
  mTrigerBuffID = buffID;
  mRound = round;
  Debris::Play(gasSound);
  PlayEffect();
  mUpdate = true;
  mLastUpdate = engine::Time::Real();
}

void N2Controller::PlayEffect() {
  float seconds = 0;
  if (effectPrefab) {
    const auto cloud = effectPrefab->Instantiate(Object().Position(), engine::Quat{1, 0, 0, 0});
    seconds = engine::Particles::PlayAll(*cloud);
  }
  corvane::Game::DelayedCall(
      this,
      [this] {
        mUpdate = false;
        StopSound();
        Object().Destroy();
      },
      seconds);
}

void N2Controller::OnFrame() {
  constexpr double kTickSeconds = 1;
  if (!mUpdate || engine::Time::Real() - mLastUpdate <= kTickSeconds) return;
  mLastUpdate = engine::Time::Real();
  FindMonster();
  if (mTarget && !mTarget->IsDead() && mTarget->BuffMgr) mTarget->BuffMgr->AddBuff(mTrigerBuffID, 0);
}

bool N2Controller::FindMonster() {
  // The cloud settles on the nearest monster within its reach.
  mTarget = nullptr;
  if (!mTargetMgr) return false;
  float nearest = mAttackRadius;
  for (const auto& monster : mTargetMgr->GetRemainEnemyList(mRound)) {
    if (!monster || monster->IsDead() || !monster->BuffMgr || !monster->m_trans) continue;
    const float distance = glm::distance(monster->getWorldPos(), Object().Position());
    if (distance <= nearest) {
      nearest = distance;
      mTarget = monster;
    }
  }
  return static_cast<bool>(mTarget);
}

void N2Controller::StopSound() {
  if (gasSound && Qel::Sound::SoundManager::Instance().IsSoundOn()) gasSound->Stop();
}
