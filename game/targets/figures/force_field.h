#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {
class ModelRenderer;
}

/// A shimmer over a figure's meshes that fades in, holds for a moment and fades out.
class ForceField {
 public:
  struct Timing {
    float alphaPerSecond = 0;
    float holdSeconds = 0;
    /// Of the main texture (x, y) and the normal map (z, w).
    engine::Vec4 scroll;
  };

  /// Does nothing while it is still showing.
  void Raise(std::span<const engine::Ref<engine::SceneObject>> covered, const engine::Material& look);
  void Advance(float seconds, const Timing& timing);

 private:
  void Remove();

  /// Empty while the field is down.
  engine::Asset<engine::Material> material;
  std::vector<engine::Ref<engine::ModelRenderer>> meshes;
  engine::Color shieldColor;
  /// The alpha at full strength.
  float shieldA = 0;
  bool shieldColorUp = true;
  float showDeltaTime = 0;
  engine::Vec4 offset{0};
};
