/*
 * Counts a bomb down and blows it up once, whether by time or by a shot. `OnFrame` lowers
 * `AutoDestTime`, redraws the clock and calls `Crushing` at zero; `death` calls it too, and
 * `blownUp` lets just the first call through. `RemoveLater` then waits, takes the target away and,
 * if no shot killed it, may start the next round.
 */
#include "game/targets/breakable/time_bomb_target.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

namespace {

constexpr float kDangerSeconds = 3;
constexpr engine::Key kDetonateKey{'z'};
constexpr float kSecondsAfterKey = 0.2f;

}  // namespace

ENGINE_REGISTER(TimeBombTarget);

float TimeBombTarget::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  if (const auto player = Get<engine::ClipPlayer>(); player && player->Has("hit")) player->Play("hit");
  return 0;
}

float TimeBombTarget::death(Result sr, Shot data) {
  Crushing();
  return time;
}

float TimeBombTarget::reaction() {
  isStop = false;
  return 0;
}

bool TimeBombTarget::PauseAnimation(float factor) {
  isStop = factor == 0;
  return false;
}

bool TimeBombTarget::IsDanGer() const { return AutoDestTime < kDangerSeconds; }

void TimeBombTarget::OnFrame() {
  if (engine::Input::KeyHeld(kDetonateKey)) {
    isStop = false;
    // Set again on every frame the key is held, so the count normally runs out about 0.2 seconds
    // after its release.
    AutoDestTime = kSecondsAfterKey;
  }
  // Clamped so that the test for exactly 0 below is met; a step from 0.01 to below zero would
  // otherwise miss it.
  if (AutoDestroy && !isStop) AutoDestTime = std::max(AutoDestTime - engine::Time::Delta(), 0.0f);
  ShowClock();
  if (AutoDestroy && AutoDestTime == 0) Crushing();
}

void TimeBombTarget::ShowClock() const {
  if (!TimeText) return;
  // 2.5 seconds make 250 hundredths and read as 02:50.
  const int hundredths = static_cast<int>(AutoDestTime * 100);
  TimeText->text = engine::Format("{0:D2}:{1:D2}", hundredths / 100, hundredths % 100);
  if (IsDanGer()) TimeText->colour = clock->colour = {1, 0, 0};
}

void TimeBombTarget::Crushing() {
  // Stops the countdown of a bomb that was shot, so `OnFrame` does not come back here.
  AutoDestroy = false;
  if (std::exchange(blownUp, true)) return;
  const engine::SceneObject& carrier = Debris::CarrierOf(*targetObj, 1);
  BreakApart(engine::LookRotation(carrier.Up(), carrier.Forward()));
  Qel::Sound::SoundManager::Instance().Play("BOMB_IN_BARREL");
  if (targetObj->FatherObj) targetObj->m_objShape->SetParent(nullptr);
  if (DestroyAftertime) Start(RemoveLater());
}

engine::Routine TimeBombTarget::RemoveLater() {
  co_await engine::Seconds(time);
  const engine::Ref<ShootMediator> mediator = targetObj->mediator();
  const engine::Ref<TargetManager> targets = targetObj->GetTargetMgr();
  // Has to be read before `DestroyTarget`, while the target can still tell a shot from a timeout.
  const bool timedOut = !targetObj->IsDead();
  Object().SetActive(false);
  targetObj->DestroyTarget(true);
  // After a shot, the turn's own end moves the battle on.
  if (timedOut && mediator && targets->checkRoundTarget(mediator->CurPlayer->curRound)) mediator->NextRoundStart(false);
}
