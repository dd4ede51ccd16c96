/*
 * Keeps one trail object per arrow state and moves it to each new projectile instead of spawning
 * another. Playing a state before the preload does nothing, whereas a trail destroyed since then
 * is made again when next played. ClearAll destroys the trails and lets a later preload make new
 * ones.
 */
#include "game/battle/projectile/arrow_effect_manager.h"

#include "engine/scene/object_template.h"
#include "game/ui/effects/delay_disable.h"

namespace {

engine::Ref<DelayDisable> MakeTrail() {
  const auto trail = engine::Spawn("Prefabs/Effect/Arrow_Effect_Trail")->Get<DelayDisable>();
  trail->StopEff();
  return trail;
}

}  // namespace

void ArrowEffectManager::preLoadWhenArrowOK() {
  // The exchange sets the flag and returns its old value, so a second call leaves here.
  if (std::exchange(isPreloadFinshed, true)) return;
  for (const ArrowState state : {ArrowState::fly, ArrowState::hit}) arrowFxCached[state] = MakeTrail();
}

void ArrowEffectManager::playArrowFx(ArrowState state, engine::Ref<engine::SceneObject> parent, engine::Vec3 offset) {
  if (!arrowFxCached.contains(state)) return;
  // Taken by reference, so that a new trail also replaces the dead one in the map.
  engine::Ref<DelayDisable>& effect = arrowFxCached[state];
  // It is destroyed along with a target in which its last projectile stuck.
  if (!effect) effect = MakeTrail();
  if (const auto trail = effect.As<ArrowFxDelay>()) {
    trail->StopEff();  // Or it would draw a line from where the last shot ended.
    trail->PlayEff(parent);
  }
  if (state == ArrowState::fly) effect->Object().LookAt(-offset);
}

void ArrowEffectManager::stopArrowFx(ArrowState state) {
  const auto found = arrowFxCached.find(state);
  if (found != arrowFxCached.end() && found->second) found->second->StopEff();
}

void ArrowEffectManager::ClearAll() {
  for (const auto& [state, effect] : std::exchange(arrowFxCached, {})) {
    if (effect) effect->Destroy();
  }
  isPreloadFinshed = false;
}
