/*
 * Breaks fruit for good or for show. BreakFruit throws its pieces once and has no way back, while
 * DemoFruit goes round in a loop: it spins while whole, bursts on Explode, and Mend resets it
 * after a pause. ShootFruit and DemoFruit act on another component of their own object, so that
 * partner has to be there.
 */
#include "game/targets/breakable/break_fruit.h"

#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model_renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/breakable/exploding_fruit.h"

using engine::Random;

ENGINE_REGISTER(BreakFruit);
ENGINE_REGISTER(ShootFruit);
ENGINE_REGISTER(DemoFruit);
ENGINE_REGISTER(ArticleItemAnim);

float BreakFruit::death(Result sr, Shot data) {
  Run();
  return 0;
}

void BreakFruit::Run() {
  constexpr float kForce = 200, kRadius = 3, kLift = 0.05f;
  // ShootFruit calls this on each frame of a held touch; the flag keeps the later calls from
  // throwing the pieces again.
  if (std::exchange(broken, true)) return;
  Debris::ShowWhole(Object(), false);
  parts->SetActive(true);
  // Once detached, the pieces no longer move or vanish with the fruit.
  parts->SetParent(nullptr);
  if (const auto sound = parts->Get<engine::SoundSource>()) {
    sound->pitch = Random::Range(0.84f, 1.28f);
    Debris::Play(sound);
  }
  for (const auto& piece : parts->Children()) {
    if (!piece->Get<engine::Collider>()) piece->Add<engine::MeshCollider>()->convex = true;
    Debris::Free(*piece).AddExplosion(kForce, Object().Position(), kRadius, kLift);
    piece->Destroy(Random::Range(5.0f, 30.0f));
  }
}

void ShootFruit::OnFrame() {
  if (engine::Input::PointerHeld()) Get<BreakFruit>()->Run();
}

void DemoFruit::OnCreate() {
  rotationAxis = Random::OnSphere();
  // Gives 200 to 300 degrees a second, so a full turn takes 1.2 to 1.8 seconds.
  degreesPerSecond = 25 * Random::Range(8.0f, 12.0f);
}

void DemoFruit::OnFrame() {
  if (state == State::Whole)
    Object().RotateAround(Object().Position(), rotationAxis, degreesPerSecond * engine::Time::Delta());
}

void DemoFruit::Explode(engine::Vec3 forceVector) {
  // A call during the pause is dropped, so one Mend runs for each burst.
  if (std::exchange(state, State::Exploded) == State::Exploded) return;
  Get<ExplodingFruit>()->Explode(forceVector);
  Start(Mend());
}

engine::Routine DemoFruit::Mend() {
  constexpr float kSecondsInPieces = 4;
  co_await engine::Seconds(kSecondsInPieces);
  // Reset also clears the fruit's own exploded flag, without which the next Explode would throw
  // nothing.
  Get<ExplodingFruit>()->Reset();
  state = State::Whole;
}

void ArticleItemAnim::OnFrame() { engine::Tween::Scale(&Object(), {1, 1.2f, 1}, 0.3f); }
