/*
 * Places a shot's mark where it hit, turned to the surface, with the arrow or the bullet look
 * chosen by the weapon.
 */
#include "game/hud/feedback/arrow_scar.h"

#include "engine/base/random.h"
#include "engine/scene/registration.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_object.h"

ENGINE_REGISTER(ArrowScar);

void ArrowScar::addParent(engine::Ref<engine::SceneObject> head) {
  if (!head) return;
  Object().SetParent(head);
  Object().SetLocalPosition({});
}

void ArrowScar::showScar(engine::Vec3 pos, engine::Vec3 Normal, int weaponId, engine::Ref<TargetObject> target) {
  constexpr int kHalfTurn = 180;
  arrowScar->SetActive(ShootsArrows(weaponId));
  bulletDecal->SetActive(!ShootsArrows(weaponId));
  engine::SceneObject& mark = Object();
  mark.SetActive(true);
  mark.SetPosition(pos);
  mark.SetRotation(engine::FromToRotation(engine::kForward, Normal));
  // SetRotation replaces the whole rotation, so the random turn that varies the marks has to
  // follow it.
  mark.Rotate({0, 0, static_cast<float>(engine::Random::Range(0, kHalfTurn))});
  // On the target the mark moves along with it; without a scar parent it stays under its present
  // one.
  if (target && target->m_shape->arrowScarParent) mark.SetParent(target->m_shape->arrowScarParent);
}
