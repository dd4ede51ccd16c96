#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Painter;
class Renderer;

/// Casts its material straight along its object's forward axis onto the solid models in a box, as a camera with the
/// same orthographic fields sees them.
class Projector : public Component {
 public:
  static const std::vector<Ref<Projector>>& All();

  void CastOn(std::span<Renderer* const> receivers, Painter& painter) const;

  Asset<Material> material;
  LayerMask ignoredLayers;
  float orthographicSize = 5;
  float aspect = 1;
  float nearClip = 0;
  float farClip = 100;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(Projector, material, ignoredLayers, orthographicSize, aspect, nearClip, farClip);
};

}  // namespace engine
