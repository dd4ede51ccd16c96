#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/targets/quality/detect_hardware.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class IBaseField;

/// Switches a target's shared materials between its shadow looks and the thermal one.
class TargetRendererChange : public engine::Component {
 public:
  static constexpr std::string_view NO_SHADOW = "radio/TargetNoShadow";
  static constexpr std::string_view PLANAR_SHADOW = "radio/TargetPlanarShadow";
  static constexpr std::string_view REALTIME_SHADOW = "radio/TargetShadowMap";
  static constexpr std::string_view THERMAL = "radio/TargetThemography";

  void ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env, float groundHeight);
  void ApplyRealTimeShadow();
  void ApplyThermal();
  void ModifyGroundHeight(float groundHeight);

  /// If content lists none: every model in the hierarchy that has no material of its own.
  std::vector<engine::Ref<engine::Renderer>> Renderers;

 private:
  ENGINE_COMPONENT(TargetRendererChange, Renderers);

  void OnCreate() override;
  std::vector<engine::Asset<engine::Material>> Materials() const;
};
