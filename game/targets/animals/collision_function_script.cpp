/*
 * Turns contacts and triggers on a body part into landings and splashes. Contacts and a body's
 * triggers go to LandOn, which acts only for a dead animal, while a foot's triggers act only for a
 * living one. onRegion remembers the surface and blocks repeats until a foot leaves it; nothing
 * here clears it for a body.
 */
#include "game/targets/animals/collision_function_script.h"

#include <bit>

#include "engine/scene/registration.h"
#include "game/targets/animals/effect_handle_script.h"
#include "game/targets/animals/normal_behavior.h"

namespace {

OnRegion RegionOf(const engine::Collider& collider) { return AnimalLayers::RegionOf(collider.Object().Layer()); }

}  // namespace

ENGINE_REGISTER(CollisionFunctionScript);

// Mask 0x4000 has only bit 14 set and gives 14; 0 and 0x4001 give -1.
int CollisionFunctionScript::IndexFromMask(int mask) {
  const auto bits = static_cast<unsigned>(mask);
  return std::has_single_bit(bits) ? std::countr_zero(bits) : -1;
}

void CollisionFunctionScript::OnContactBegin(const engine::Contact& contact) {
  LandOn(*contact.other, contact.points.front().point);
}

void CollisionFunctionScript::OnTriggerEnter(engine::Collider& other) {
  if (RegionOf(other) == OnRegion::None) return;
  if (bodyParts == BodyParts::body) return LandOn(other, PointNearest(other));
  if (onRegion != OnRegion::None || effectHandleScript->normalBehavior->IsDead()) return;
  onRegion = RegionOf(other);
  if (onRegion == OnRegion::Water) effectHandleScript->WaterFlowerEffect(PointNearest(other));
}

void CollisionFunctionScript::OnTriggerExit(engine::Collider& other) {
  // A foot that met water first ignores the ground, so leaving the ground must not clear Water.
  if (bodyParts == BodyParts::foot && onRegion == RegionOf(other)) onRegion = OnRegion::None;
}

void CollisionFunctionScript::LandOn(const engine::Collider& other, engine::Vec3 point) {
  const NormalBehavior& animal = *effectHandleScript->normalBehavior;
  // Parts that share an effect script also share isCollision, so the first part to land silences
  // the others.
  if (!animal.IsDead() || animal.startSink || effectHandleScript->isCollision() || animal.IsLieDown()) return;
  if (onRegion != OnRegion::None) return;
  onRegion = RegionOf(other);
  if (onRegion != OnRegion::None) effectHandleScript->Land(onRegion, point);
}

engine::Vec3 CollisionFunctionScript::PointNearest(const engine::Collider& other) const {
  const auto collider = Get<engine::Collider>();
  return collider ? collider->ClosestPoint(other.Object().Position()) : Object().Position();
}
