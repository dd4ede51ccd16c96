/*
 * Breaks parts off a target: a struck collider is matched to a side of the body, and the matching
 * objects are hidden and replaced by thrown templates. `hit` picks the parts and `DropPartOfBody`
 * swaps each one. Hiding the original is also what keeps it from dropping twice.
 */
#include "game/targets/breakable/feitu_drop_arm_controller.h"

#include "engine/animation/animator.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(FeituDropArmController);

bool FeituDropArmController::TakesNoMark(const ShootResult& hit) const { return IsHitDropPart(hit.hitCollider); }

bool FeituDropArmController::IsHitDropPart(ColliderRef collider) const {
  const auto parts = {dropLeftArmCol, dropLeftHandCol, dropRightArmCol, dropRightHandCol, gunHitCol};
  return collider && std::find(parts.begin(), parts.end(), collider) != parts.end();
}

float FeituDropArmController::hit(Result sr, Shot data, int life, engine::Vec2 direction) {
  if (!sr || !IsHitDropPart(sr->hitCollider)) return displayTime;
  // Only the two left colliders count as left, so a shot at `gunHitCol` falls to the right side:
  // it drops the right hand and leaves the arm.
  const bool left = sr->hitCollider == dropLeftArmCol || sr->hitCollider == dropLeftHandCol;
  const ColliderRef& arm = left ? dropLeftArmCol : dropRightArmCol;
  if (const auto animator = arm->Get<engine::Animator>()) animator->SetEnabled(false);
  DropPartOfBody(left ? leftHandPrefab : rightHandPrefab, (left ? dropLeftHandCol : dropRightHandCol)->Object());
  // A shot arm takes its hand along, since the hand was dropped just before; a shot hand leaves
  // the arm in place.
  if (sr->hitCollider == arm) DropPartOfBody(left ? leftArmPrefab : rightArmPrefab, arm->Object());
  return displayTime;
}

void FeituDropArmController::DropPartOfBody(const std::string& name, engine::SceneObject& part) const {
  constexpr Debris::Spread kSpread{0.4f, 0.6f, 0.4f};
  constexpr float kSecondsOnTheGround = 3;
  if (!part.IsActive()) return;
  part.SetActive(false);
  const auto original = engine::Resources::Load<engine::ObjectTemplate>(engine::Format("Prefabs/Targets/{0}", name));
  if (!original) return;
  const auto dropped = original->Instantiate(part.Position(), part.Rotation());
  // The copy is given no parent here, so the part's world scale becomes its local scale and the
  // size stays the same.
  dropped->SetLocalScale(part.WorldScale());
  Debris::Throw(*dropped, ExplosionForce * Debris::ThrowDirection(targetObj->m_objShape->Rotation(), kSpread));
  dropped->Destroy(kSecondsOnTheGround);
}
