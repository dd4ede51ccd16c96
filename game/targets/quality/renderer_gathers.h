#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/records/battle_enums.h"
#include "game/targets/quality/detect_hardware.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class IBaseField;
class TargetObject;

/// Sets up a target's shadow and gloss, and makes it flash now and then to catch a beginner's eye.
class TargetRendererGather : public engine::Component {
 public:
  static constexpr std::string_view NO_SHADOW = "Unlit/NoShadowPlanar";
  static constexpr std::string_view HARD_SHADOW = "Unlit/HardShadowPlanar";
  static constexpr std::string_view SOFT_SHADOW = "Unlit/SoftShadowPlanar";

  /// A `customGroundHeight` other than 0 replaces `ground_height`.
  void ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env, float ground_height,
                   float customGroundHeight);
  void ApplySpecular(Material_Feature material_type, const IBaseField& field_env);

  engine::Ref<TargetObject> targetObj;
  bool playFlashAni = false;

 private:
  ENGINE_COMPONENT(TargetRendererGather, Renderers, enable_gross, flashRenders, loopCount, flashTimer, coolTime);

  void OnCreate() override;
  void OnFrame() override;
  bool ShouldFlash() const;
  void StepBurst();

  std::vector<engine::Ref<engine::Renderer>> Renderers, flashRenders;
  bool enable_gross = false;
  /// The half-cycles of a burst, and the seconds of each.
  int loopCount = 6, loopIndex = 1;
  float flashTimer = 0.2f, curFlashTime = 0;
  /// The pause between bursts.
  float coolTime = 20, curCoolTime = 0;
  bool isCooling = false;
  bool positivePlay = false;
  /// The brightness of each flashing renderer at rest.
  std::vector<float> intensityValues;
};

/// Tells glossy materials about the sun.
class TargetRenderSpecGather : public engine::Component {
 public:
  void ApplySpecular(const IBaseField& field_env);

 private:
  ENGINE_COMPONENT(TargetRenderSpecGather, Renderers);

  std::vector<engine::Ref<engine::Renderer>> Renderers;
};

/// Swaps a piece of equipment's material for a richer or cheaper one. They are named like "Arm_MOBILESPEC".
class RendererGather : public engine::Component {
 public:
  /// Reads the present material's name; false, with a logged error, if it has another form.
  bool init();
  void ApplyMaterial(Material_Feature material_type);
  void ApplyMaterial(const IBaseField& field_interface);

 private:
  ENGINE_COMPONENT(RendererGather, Fit_Renderer);

  engine::Routine LoadVariant(std::string path, Material_Feature material_type);

  engine::Ref<engine::Renderer> Fit_Renderer;
  std::string default_mat_name;
  Material_Feature default_mat_type{}, cur_mat_type{};
  EquipType default_equip_type{};
};

/// Pulses the ambient light on its object's material, once a second.
class TransformLightProbPower : public engine::Component {
 private:
  ENGINE_COMPONENT(TransformLightProbPower, blinkTime, from, to);

  void OnCreate() override;
  void OnFrame() override;

  engine::Asset<engine::Material> mMat;
  /// How long it rises.
  float blinkTime = 0.5f;
  float from = 0.4f, to = 0.7f;
  float mLastUpdateTime = 0;
  float t = 0;
};
