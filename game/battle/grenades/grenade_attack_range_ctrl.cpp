/*
 * Places the ground marker that aims a grenade: pitch sets its depth and yaw its direction.
 * ShowEffect stores the longest throw and the resting position that later moves and resets use, so
 * it has to run before them.
 */
#include "game/battle/grenades/grenade_attack_range_ctrl.h"

#include "engine/message/bus.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(GrenadeAttackRangeCtrl);

void GrenadeAttackRangeCtrl::OnCreate() {
  mPs = Object().GetAllInChildren<engine::Particles>(engine::Inactive::Include);
  engine::Bus::ListenPermanently("GRENADE_MOVE_EFFECT", this,
                                 [this](engine::Vec3 rot, float min, float max) { MoveEffect(rot, min, max); });
  engine::Bus::ListenPermanently("GRENADE_SHOW_EFFECT", this, [this] { RestoreEffectPos(); });
}

void GrenadeAttackRangeCtrl::ShowEffect(bool show, float distance) {
  constexpr float kAboveGround = 0.1f;
  effect->SetActive(show);
  for (const auto& particles : mPs) show ? particles->Play() : particles->Stop();
  if (!show) return;
  mDistanceMaxTarget = distance;
  mOriginCenterPos = {0, kAboveGround, distance / 2 + mBeyondLength};
  RestoreEffectPos();
}

void GrenadeAttackRangeCtrl::MoveEffect(engine::Vec3 rot, float min, float max) {
  // An empty pitch range would make the division below one by zero.
  if (max <= min) return;
  // With min 0, max 40, a longest throw of 60 and nothing added, pitch 10 gives (1 - 0.25) * 60 =
  // 45.
  const float depth = (1 - (rot.x - min) / (max - min)) * mDistanceMaxTarget + mBeyondLength;
  effect->SetLocalPosition({mOriginCenterPos.x, mOriginCenterPos.y, depth});
  Object().SetLocalEuler({0, rot.y, 0});
}

void GrenadeAttackRangeCtrl::RestoreEffectPos() {
  effect->SetLocalPosition(mOriginCenterPos);
  Object().SetLocalRotation({});
}
