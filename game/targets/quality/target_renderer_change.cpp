/*
 * Collects the lit models under its object and switches their shared materials between shaders.
 * The renderer list is settled at creation. The later calls go through Materials(), which reads
 * the shared materials afresh, so a switch reaches whatever else draws with the same material.
 * Nothing here puts "Lit" back.
 */
#include "game/targets/quality/target_renderer_change.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/registration.h"
#include "game/targets/fields/base_field.h"

ENGINE_REGISTER(TargetRendererChange);

namespace {

/// Says whether that was a change.
bool UseShader(engine::Material& material, std::string_view shader) {
  if (material.ShaderName() == shader) return false;
  material.SetShader(shader);
  return true;
}

}  // namespace

void TargetRendererChange::OnCreate() {
  if (!Renderers.empty()) return;
  for (const auto& model : Object().GetAllInChildren<engine::ModelRenderer>(engine::Inactive::Include)) {
    // Picks by the shader in use at creation, so a model already on one of the target shaders is
    // passed over.
    if (model->SharedMaterial()->ShaderName() == "Lit") Renderers.push_back(model);
  }
}

std::vector<engine::Asset<engine::Material>> TargetRendererChange::Materials() const {
  std::vector<engine::Asset<engine::Material>> materials;
  for (const auto& renderer : Renderers) {
    if (renderer) materials.push_back(renderer->SharedMaterial());
  }
  return materials;
}

void TargetRendererChange::ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env, float groundHeight) {
  const bool casts = shadow_type != Shadow_Feature::Disable_Shadow;
  for (const auto& material : Materials()) {
    UseShader(*material, casts ? PLANAR_SHADOW : NO_SHADOW);
    if (!casts) continue;
    // The ground height travels as the fourth component, after the sun direction. Both are written
    // even if the shader was already planar, so a repeated call can move them.
    material->SetVector("_LightDir", {field_env.sunDirection(), groundHeight});
    material->SetColor("_ShadowColor", field_env.shadowColor());
  }
}

void TargetRendererChange::ApplyRealTimeShadow() {
  for (const auto& material : Materials()) UseShader(*material, REALTIME_SHADOW);
}

void TargetRendererChange::ApplyThermal() {
  constexpr std::pair<std::string_view, float> kGlow[] = {{"_LightProbeInt", 0.2f}, {"_RimIntensity", 0.787f},
                                                          {"_FresnelPow", 1.254f},  {"_Brightness", 2.22f},
                                                          {"_Saturation", 1.15f},   {"_Contrast", 1.43f}};
  for (const auto& material : Materials()) {
    // A material already thermal keeps its values: one shared by three renderers is set up once
    // and skipped twice.
    if (!UseShader(*material, THERMAL)) continue;
    material->SetColor("_MainColor", {1, 0.5469f, 0.1745f, 1});
    material->SetColor("_RimColor", {1, 0.4f, 0.9116f, 1});
    for (const auto& [property, value] : kGlow) material->SetFloat(property, value);
  }
}

void TargetRendererChange::ModifyGroundHeight(float groundHeight) {
  for (const auto& material : Materials()) material->SetFloat("_GroundHeight", groundHeight);
}
