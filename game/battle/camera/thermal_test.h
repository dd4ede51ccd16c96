#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

/// Shows its camera's view as a thermal image while it is enabled.
class ThermalTest : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(ThermalTest, shader, rampTex, colorOffset);

  std::string shader = "radio/SceneThermography";
  /// Colours by brightness; the shader has its own.
  engine::Asset<engine::Texture> rampTex;
  float colorOffset = 0;
  engine::Asset<engine::Material> effectMat;
};
