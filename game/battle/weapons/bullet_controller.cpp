/*
 * Switches a bullet's trail and hit effects on and off as its shot starts, lands and is recycled.
 * OnFire stores the shot data, and the later calls read the weapon id and the landing point from
 * it. OnDone ends the trail and then goes through OnMiss, which hides the bullet and places the
 * hit effect. OnReuse drops the data, so a late OnDone places no effect.
 */
#include "game/battle/weapons/bullet_controller.h"

#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/game.h"
#include "game/data/state/global_data_source.h"

namespace corvane {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

std::map<int, ObjectRef> ByWeaponId(const std::vector<ObjectRef>& effects) {
  std::map<int, ObjectRef> byId;
  for (const ObjectRef& effect : effects) {
    // Objects whose names are not numbers are left out, and of two with the same id the later one
    // wins.
    if (const auto id = engine::ParseInt(effect->Name())) byId[*id] = effect;
  }
  return byId;
}

ObjectRef EffectOf(const std::map<int, ObjectRef>& effects, int weaponId) {
  const auto found = effects.find(weaponId);
  return found == effects.end() ? nullptr : found->second;
}

void Show(const ObjectRef& effect, bool shown) {
  if (effect) effect->SetActive(shown);
}

bool LeavesTrail(const ShootData& shot) {
  constexpr float kShortestInHunt = 20;
  constexpr float kShortest = 1;
  const bool isHunt = GlobalDataSource::Instance().IsHunt();
  // A hit at distance 10 leaves a trail in normal play but none in a hunt, where it takes 20.
  return shot.getHited() && glm::distance(shot.firePos, shot.fireDestPos) >= (isHunt ? kShortestInHunt : kShortest);
}

}  // namespace

ENGINE_REGISTER(BulletController);

void BulletController::OnCreate() {
  specTailingEffectDic = ByWeaponId(specTailingEffects);
  specHitEffectDic = ByWeaponId(specHitEffects);
  ShowCommonEffects(false);
}

void BulletController::ShowCommonEffects(bool shown) {
  Show(commonFlyingEffect, shown);
  Show(commonConeEffect, shown);
}

void BulletController::OnFire(std::shared_ptr<ShootData> data) {
  constexpr float kAppearDelay = 0.01f;
  // Stored before the rifle check, so that OnMiss can place a hit effect for other weapon types
  // too.
  currShootData = data;
  if (!IsRifle(data->weaponType)) return;
  if (LeavesTrail(*data)) {
    const ObjectRef ownTrail = EffectOf(specTailingEffectDic, data->weaponId);
    // A weapon with its own trail replaces the common effects instead of adding to them.
    ShowCommonEffects(!ownTrail);
    Show(ownTrail, true);
  }
  Game::DelayedCall(this, [bullet = ObjectRef(&Object())] { Show(bullet, true); }, kAppearDelay);
}

void BulletController::OnMiss() {
  Show(commonFlyingEffect, false);
  Object().SetActive(false);
  if (currShootData) ShowSpecHitEffect(*currShootData);
}

void BulletController::OnDone() {
  ShowCommonEffects(false);
  if (!currShootData) return;
  Show(EffectOf(specTailingEffectDic, currShootData->weaponId), false);
  OnMiss();
}

void BulletController::OnReuse() {
  currShootData = nullptr;
  ShowCommonEffects(false);
  Object().SetActive(false);
  HideSpecEffects();
}

void BulletController::ShowSpecHitEffect(const ShootData& data) {
  const ObjectRef effect = EffectOf(specHitEffectDic, data.weaponId);
  if (!effect) return;
  // Without a parent the effect does not depend on this object, which OnMiss has just deactivated.
  effect->SetParent(nullptr);
  effect->SetPosition(data.fireDestPos);
  effect->SetLocalScale(1);
  effect->SetActive(true);
}

void BulletController::HideSpecEffects() {
  // Goes through the lists, not the maps, to reach objects whose names gave no id or a duplicate
  // one.
  for (const ObjectRef& trail : specTailingEffects) Show(trail, false);
  for (const ObjectRef& hit : specHitEffects) Show(hit, false);
}

}  // namespace corvane
