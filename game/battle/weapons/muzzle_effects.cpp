/*
 * Looks for a weapon's effect by its id, then by its template's name, and instantiates it only if
 * both fail.
 */
#include "game/battle/weapons/muzzle_effects.h"

engine::Ref<engine::SceneObject> SharedMuzzleEffect(std::map<int, engine::Ref<engine::SceneObject>>& kept, int weaponId,
                                                    const engine::Asset<engine::ObjectTemplate>& effect) {
  if (!effect) return nullptr;
  // A new id gets an empty entry here, which the null test in the loop skips.
  auto& own = kept[weaponId];
  if (own) return own;
  const std::string instanceName = effect->Original()->Name() + "(Clone)";
  for (const auto& [id, instance] : kept) {
    if (instance && instance->Name() == instanceName) return own = instance;
  }
  own = effect->Instantiate();
  own->SetActive(false);
  return own;
}
