/*
 * Registers the field components and holds the two with work of their own: one reads enemy routes
 * from the scene, the other turns wind into flag movement.
 */
#include "game/targets/fields/field_plugins.h"

#include <algorithm>

#include "engine/render/waving_flag.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(CangkuPlugin);
ENGINE_REGISTER(Dust2Plugin);
ENGINE_REGISTER(GarageCSPlugin);
ENGINE_REGISTER(GaragePlugin);
ENGINE_REGISTER(HarbourPlugin);
ENGINE_REGISTER(MilitaryPlugin);
ENGINE_REGISTER(OutFactoryPlugin);
ENGINE_REGISTER(FactoryPlugin);
ENGINE_REGISTER(StadiumPlugin);
ENGINE_REGISTER(StadiumPluginEx);

void FactoryPlugin::OnCreate() {
  if (!EnemyRoutesRoot) return;
  for (const auto& route : EnemyRoutesRoot->Children()) EnemyRoutes.push_back(route->Children());
}

float StadiumPlugin::Linear(float wind) {
  constexpr float kSlope = 4.4736843f, kOffset = 1.0526316f, kLeast = 1.5f, kMost = 10;
  // Rises evenly from 1.5 at a wind of 0.1 to 10 at 2 and stays flat beyond both. A wind of -1
  // gives about -5.53, the mirror of 1.
  return wind < 0 ? -Linear(-wind) : std::clamp(wind * kSlope + kOffset, kLeast, kMost);
}

void StadiumPlugin::windTakeEffect(engine::Vec3 wind) {
  for (const auto* flags : {&Horizontal_Flag, &Vertial_Flag}) {
    for (const auto& flag : *flags) flag->wind = {Linear(wind.x), Linear(wind.y), 0};
  }
}
