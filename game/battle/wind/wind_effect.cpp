/*
 * Gathers the particle systems beneath the object, then sets their sideways velocity to twice the
 * displayed wind's x, before resistance.
 */
#include "game/battle/wind/wind_effect.h"

#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "game/battle/wind/wind_manager.h"

ENGINE_REGISTER(WindEffect);

void WindEffect::OnCreate() { windParticles = Object().GetAllInChildren<engine::Particles>(); }

engine::Routine WindEffect::Blow() {
  constexpr float kSpeedPerWind = 2;
  constexpr int kFramesPerSystem = 3;
  const float speed = WindManager::Instance().getActivatedWind().x * kSpeedPerWind;
  for (const engine::Ref<engine::Particles>& system : windParticles) {
    // Systems are changed three frames apart, so one may be gone when its turn comes.
    if (system) system->ChangeVelocities([speed](engine::Vec3& velocity) { velocity.x = speed; });
    co_await engine::Frames(kFramesPerSystem);
  }
}
