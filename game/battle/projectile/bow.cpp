/*
 * Works out how long a straight flight takes and finds the holder's animation player.
 */
#include "game/battle/projectile/bow.h"

#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(Bow);

float Bow::GetTotalFlightTime(engine::Vec3 start, engine::Vec3 dest, float velocity) {
  // Without this test a zero speed over a zero distance would give NaN instead of infinity.
  if (engine::Approximately(velocity, 0)) return std::numeric_limits<float>::infinity();
  return glm::distance(start, dest) / velocity;
}

engine::Ref<engine::ClipPlayer> Bow::animNode() const {
  return Object().FindDeep("anim_node")->Get<engine::ClipPlayer>();
}
