/*
 * Spawns the board prefab at a given place and scale, blasts its children apart and removes it two
 * seconds later, while a second component lowers its collision object to height zero on the first
 * frame.
 */
#include "game/targets/figures/break_effects.h"

#include "engine/scene/registration.h"
#include "game/targets/breakable/debris.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(GoldExplodController);
ENGINE_REGISTER(WoodBreakEffectController);

void GoldExplodController::OnFirstFrame() {
  // Only the height is replaced: a collision object at (3, 5, 7) ends at (3, 0, 7).
  const engine::Vec3 mPos = goldCollison->Position();
  goldCollison->SetPosition({mPos.x, 0, mPos.z});
}

void WoodBreakEffectController::WoodBreakEffect(float defaultForce, engine::Vec3 pos, float woodScale) {
  const auto effect = ludra::Utils::CreateGameObjectWithName("Prefabs/Effect/WoodBreakEffect", nullptr, pos);
  if (!effect) return;
  effect->SetLocalScale(woodScale);
  if (const auto boards = effect->Get<WoodBreakEffectController>()) boards->Explode(defaultForce);
}

void WoodBreakEffectController::Explode(float force) {
  constexpr float kLifeSeconds = 2;
  for (const auto& board : Object().Children()) Debris::Blast(*board, Object().Rotation(), engine::kForward * force);
  Object().Destroy(kLifeSeconds);
}
