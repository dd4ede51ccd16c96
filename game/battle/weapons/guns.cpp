/*
 * Adds to the shared weapon what differs from gun to gun: throwing spent cases, showing the round
 * being loaded, and the grenade's flight. Clip events registered in AddAudioEvent call back into
 * the weapon at their set moments to throw a case or to end the grenade's turn. Throw sets a case
 * moving and returns the delayed call that freezes it, so a weapon that reuses one case must keep
 * that handle and stop it before the next throw.
 */
#include "game/battle/weapons/guns.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/battle/grenades/explode_mono.h"
#include "game/battle/grenades/grenade_attack_range_ctrl.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/base_shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/core/game.h"
#include "game/ui/framework/ludra_utils.h"

namespace corvane {

ENGINE_REGISTER(CaseEjectingWeapon);
ENGINE_REGISTER(Gun_98K);
ENGINE_REGISTER(Gun_AWM);
ENGINE_REGISTER(Gun_SVD);
ENGINE_REGISTER(Gun_ShouQiang);
ENGINE_REGISTER(Gun_ShouLei);

void CaseEjectingWeapon::AddAudioEvent(engine::Clip& clip) {
  FPSShooterWeapon::AddAudioEvent(clip);
  for (const ShellEventData& moment : shell) AddActionEvent(clip, moment, {this, [this] { EjectTheCartridgeCase(); }});
}

void CaseEjectingWeapon::EjectTheCartridgeCase() {
  if (!p_bulletShellRig) p_bulletShellRig = CreatPrefab(p_bulletShellName);
  // The one case is reused, so a freeze still pending from the last shot would stop it in
  // mid-flight when shots follow within s_bulletShellDelayTime.
  s_bulletShellCoro.Stop();
  if (p_bulletShellRig) s_bulletShellCoro = Throw(*p_bulletShellRig);
}

engine::RoutineHandle CaseEjectingWeapon::Throw(engine::SceneObject& spentCase) {
  constexpr float kImpulseGain = 2;
  constexpr engine::Vec3 kTumble{9, 16, 3};
  // Attaching the case and clearing its local pose places it at the chamber; it is then detached
  // so that it does not follow the gun while it flies.
  spentCase.SetParent(m_bulletPoint);
  spentCase.ResetLocalPose();
  spentCase.SetParent(nullptr);
  spentCase.SetActive(true);

  const auto body = spentCase.Get<engine::RigidBody>();
  const float size = Ludra::Utils::GetMaxMultiple(spentCase.WorldScale());
  // A reused case is still kinematic from its last freeze, and a kinematic body ignores the
  // impulse below, so this comes first.
  body->kinematic = false;
  body->SetVelocity({});
  body->SetAngularVelocity(kTumble);
  body->AddForce(spentCase.DirectionToWorld(m_ejectForce) * size * kImpulseGain, engine::ForceMode::Impulse);
  const auto freeze = [body] {
    // The case may be gone by the time the delay ends.
    if (body) body->kinematic = true;
  };
  return Game::DelayedCall(nullptr, freeze, s_bulletShellDelayTime);
}

void Gun_98K::OnFillShowBullet(bool hasBullet) { ShowRound(s_bulletInGun, m_bulletPoint, false, hasBullet); }

void Gun_98K::SetBulletActive(bool active) { ShowRound(s_bulletInHandle, rightHandlePoint_bullet, true, active); }

void Gun_98K::OnFillOneUnit() {
  CaseEjectingWeapon::OnFillOneUnit();
  // The round passes from the hand into the gun, so one is hidden as the other appears.
  SetBulletActive(false);
  OnFillShowBullet(true);
}

void Gun_ShouQiang::EjectTheCartridgeCase() {
  // Each shot makes a new case, so no earlier freeze has to be stopped and the returned handle is
  // not kept.
  if (const ObjectRef spentCase = CreatPrefab(p_bulletShellName)) Throw(*spentCase);
}

void Gun_ShouLei::AddAudioEvent(engine::Clip& clip) {
  FPSShooterWeapon::AddAudioEvent(clip);
  AddActionEvent(clip, m_fireEnd, {this, [this] { Fire_End(); }});
}

void Gun_ShouLei::OnFireStay() {
  const auto marker = engine::Scenes::FindFirst<GrenadeAttackRangeCtrl>(engine::Inactive::Include);
  if (!m_explodeMono || !marker) return;
  const engine::Vec3 impact = marker->GetGrenadeEffectCenter();
  const float speed = Get<ArmController>()->mShooter->mCurPlayer->ArrowSpeed();
  // From here on it is a thing of the field, and is hidden by what stands in front of it.
  m_explodeMono->Object().SetLayerRecursively(0);
  // The flight time is distance over speed: 30 units at a speed of 15 take 2 seconds.
  m_explodeMono->InitData(impact, glm::distance(m_explodeMono->Object().Position(), impact) / speed);
}

void Gun_ShouLei::Fire_End() {
  const engine::Ref<Shooter> shooter = Get<ArmController>()->mShooter;
  --shooter->mCurPlayer->useItemCurShootCount;
  shooter->baseView->NewRoundStart();
}

}  // namespace corvane

ENGINE_REGISTER(GunIdleStateSet);

void GunIdleStateSet::OnFrame() {
  for (const int pose : {0, 1}) {
    // Key 1 gives pose 0 and key 2 gives pose 1.
    if (!engine::Input::KeyPressed(engine::Key{'1' + pose})) continue;
    const auto fPSShooterWeapon = Get<corvane::FPSShooterWeapon>();
    fPSShooterWeapon->m_idleState = static_cast<float>(pose);
    fPSShooterWeapon->UpdateParam();
  }
}
