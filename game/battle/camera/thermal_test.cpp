/*
 * Enabling builds a material and appends it to the effects of the camera beside it; disabling
 * removes that same material, so other effects stay.
 */
#include "game/battle/camera/thermal_test.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(ThermalTest);

void ThermalTest::OnEnable() {
  effectMat = engine::Material::Create(shader);
  if (rampTex) effectMat->SetTexture("_RampTex", rampTex);
  effectMat->SetFloat("_ColorOffset", colorOffset);
  Get<engine::Camera>()->effects.push_back(effectMat);
}

void ThermalTest::OnDisable() {
  // The camera may already be gone.
  if (const auto effectCamera = Get<engine::Camera>()) std::erase(effectCamera->effects, effectMat);
  effectMat = nullptr;
}
