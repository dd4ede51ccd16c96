/*
 * Repaints scenery for the thermal view and back, and runs a scan sweep on a camera. Recording()
 * stores the usual values by renderer index; the bus message then drives SetColor(), which writes
 * the thermal or the recorded values into the shared materials. The scan is separate: BeginScan()
 * raises a static flag, and OnFrame() turns it into a growing distance.
 */
#include "game/targets/quality/thermal_scenery.h"

#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/targets/quality/detect_hardware.h"

ENGINE_REGISTER(HongWaiXianParme);
ENGINE_REGISTER(ScanEffectController);

namespace {

constexpr std::string_view kThermalMessage = "SetMaterialColor";
constexpr std::string_view kWaterColor = "_LightColorSelf", kWaterGloss = "_specularLight";

void Paint(const ColorDataBase& group, std::string_view property, bool thermal) {
  for (size_t i = 0; i < group.renderer.size(); ++i) {
    // A renderer without a record has nothing to return to: with three renderers and two recorded
    // colours, the thermal view paints three and the way back paints two.
    if (!group.renderer[i] || (!thermal && i >= group.record_color.size())) continue;
    group.renderer[i]->SharedMaterial()->SetColor(property, thermal ? group.color : group.record_color[i]);
  }
}

void Record(ColorDataBase& group, std::string_view property) {
  group.record_color.clear();
  for (const auto& renderer : group.renderer) {
    // An empty slot still gets an entry, because Paint() pairs renderers and colours by index.
    group.record_color.push_back(renderer ? renderer->SharedMaterial()->GetColor(property) : engine::kWhite);
  }
}

}  // namespace

void HongWaiXianParme::OnFirstFrame() {
  if (lowObj && DetectHardware::Tier() >= End_Device::MiddleHighEnd) lowObj->SetActive(true);
}

void HongWaiXianParme::OnEnable() {
  engine::Bus::ListenPermanently(kThermalMessage, this, [this](bool isSet) { SetColor(isSet); });
  SetColor(false);
}

void HongWaiXianParme::OnDisable() {
  engine::Bus::Remove(kThermalMessage, this);
  SetColor(false);
}

void HongWaiXianParme::SetColor(bool isSet) {
  constexpr float kThermalGloss = 0.1f;
  for (const auto& group : colorDataBases) Paint(group, engine::Material::kMainColor, isSet);
  const ColorDataWater& water = colorDataWater;
  Paint(water, kWaterColor, isSet);
  for (size_t i = 0; i < water.renderer.size(); ++i) {
    if (!water.renderer[i] || (!isSet && i >= water.record_specularLight.size())) continue;
    water.renderer[i]->SharedMaterial()->SetFloat(kWaterGloss, isSet ? kThermalGloss : water.record_specularLight[i]);
  }
}

// Call it while the usual colours show; in the thermal view it would record the thermal ones in
// their place.
void HongWaiXianParme::Recording() {
  for (auto& group : colorDataBases) Record(group, engine::Material::kMainColor);
  Record(colorDataWater, kWaterColor);
  colorDataWater.record_specularLight.clear();
  for (const auto& renderer : colorDataWater.renderer) {
    colorDataWater.record_specularLight.push_back(renderer ? renderer->SharedMaterial()->GetFloat(kWaterGloss) : 0);
  }
}

void ScanEffectController::OnFirstFrame() {
  mIsScanning = false;
  Get<engine::Camera>()->effects.push_back(scanMat);
}

void ScanEffectController::OnFrame() {
  if (mIsScanning) {
    mDis += engine::Time::Delta() * velocity;
    scanTimeDelta += engine::Time::Delta();
  }
  // At the defaults of 5 and 2 the distance climbs to about 10, then is back at 0 before the
  // material is written in the closing frame.
  if (scanTimeDelta > scanDuring) {
    mIsScanning = false;
    mDis = scanTimeDelta = 0;
  }
  if (engine::Input::KeyHeld(engine::Key{'a'})) BeginScan();
  scanMat->SetFloat("_ScanDistance", mDis);
}
