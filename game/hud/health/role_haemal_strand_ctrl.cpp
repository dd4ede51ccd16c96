/*
 * Owns a target's health bar: Init spawns it, hits are passed on to it, and OnFrame moves it after
 * the target until OnDestroy removes it.
 */
#include "game/hud/health/role_haemal_strand_ctrl.h"

#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/hud/health/haemal_strand_info.h"

ENGINE_REGISTER(RoleHaemalStrandCtrl);

void RoleHaemalStrandCtrl::Init(int life) {
  hPTrans = engine::Spawn(path);
  haemalStrandInfo = hPTrans->ChildAt(0)->Get<HaemalStrandInfo>();
  haemalStrandInfo->OnInit(life);
}

void RoleHaemalStrandCtrl::OnBeingHit(int mCurrHp) {
  if (haemalStrandInfo) haemalStrandInfo->OnBeingHit(mCurrHp);
}

void RoleHaemalStrandCtrl::OnFrame() {
  constexpr float kToTheLeft = 0.5f, kAboveBone = 2;
  if (!hPTrans) return;
  const engine::Vec3 place = haemalStrandPos->Position();
  hPTrans->SetPosition({place.x - kToTheLeft, bonePoint->Position().y + kAboveBone, place.z});
  // Searched for on each frame until found and then kept; until then the bar keeps its rotation.
  if (!follower) follower = engine::Scenes::Find("Trackor");
  if (follower) hPTrans->SetRotation(follower->Rotation());
}

void RoleHaemalStrandCtrl::OnDestroy() {
  // The bar was spawned without a parent, so it has to be destroyed explicitly.
  if (hPTrans) hPTrans->Destroy();
}
