/*
 * Adds one copied material to a group of meshes and drives its alpha up, through a hold and down
 * again, scrolling its textures meanwhile. The copy is shared, so one colour change per frame
 * reaches each covered mesh.
 */
#include "game/targets/figures/force_field.h"

#include <algorithm>

#include "engine/render/model_renderer.h"

void ForceField::Raise(std::span<const engine::Ref<engine::SceneObject>> covered, const engine::Material& look) {
  if (material) return;
  material = look.Copy();
  shieldColor = material->GetColor();
  // A look with alpha 0.6 leaves 0.6 in shieldA as the peak and starts the fade from 0.
  shieldA = std::exchange(shieldColor.a, 0.0f);
  material->SetColor(shieldColor);
  for (const auto& object : covered) {
    const auto mesh = object->Get<engine::ModelRenderer>();
    if (!mesh) continue;
    mesh->extraMaterials.push_back(material);
    meshes.push_back(mesh);
  }
}

void ForceField::Advance(float seconds, const Timing& timing) {
  if (!material) return;
  const float step = seconds * timing.alphaPerSecond;
  if (!shieldColorUp) {
    shieldColor.a -= step;
    if (shieldColor.a <= 0) return Remove();
  } else if (shieldColor.a < shieldA) {
    shieldColor.a = std::min(shieldColor.a + step, shieldA);
  } else {
    showDeltaTime += seconds;
    shieldColorUp = showDeltaTime <= timing.holdSeconds;
  }
  offset += seconds * timing.scroll;
  material->SetColor(shieldColor);
  material->SetTextureOffset("_MainTex", {offset.x, offset.y});
  material->SetTextureOffset("_NormalMap", {offset.z, offset.w});
}

void ForceField::Remove() {
  // The material must leave the meshes before the reset below forgets which ones carry it.
  for (const auto& mesh : meshes) {
    if (mesh) std::erase(mesh->extraMaterials, material);
  }
  *this = {};
}
