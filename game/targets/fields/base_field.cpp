/*
 * Links a field to its sun and sky: it looks for them among its children at creation, lets the
 * wind set the sky's turning speed, and answers for the light, with defaults where there is no
 * sun.
 */
#include "game/targets/fields/base_field.h"

#include <algorithm>

#include "engine/render/environment.h"
#include "engine/scene/registration.h"
#include "game/targets/quality/detect_hardware.h"

ENGINE_REGISTER(BaseField);

void BaseField::OnCreate() {
  sun = Object().GetInChildren<engine::Environment>();
  if (sun) sky_mat = sun->sky;
  if (sky_mat) sky_mat->SetKeyword("_FANCY_STUFF", true);
}

void BaseField::OnFirstFrame() {
  if (const auto air = engine::Environment::Current()) air->fog = DetectHardware::Tier() == End_Device::HighEnd;
}

void BaseField::windTakeEffect(engine::Vec3 wind) {
  constexpr float kCalmSpeed = 0.1f;
  // The dot product is the squared wind speed, capped at 2: a wind of length 1 gives 0.1, and from
  // about 1.41 on it stays at 0.2.
  const float speed = std::min(glm::dot(wind, wind), MAX_WIND) * MAX_SKYBOX_ROTATE * 0.5f;
  if (sky_mat) sky_mat->SetFloat("_AngleSpeed", speed > 0 ? speed : kCalmSpeed);
}

// The default is returned as it is, without being normalised.
engine::Vec3 BaseField::sunDirection() const { return sun ? glm::normalize(sun->sunDirection) : Default_Main_Light(); }

engine::Color BaseField::sunColor() const { return sun ? sun->sunColor : engine::Color{1, 0.96f, 0.84f, 1}; }

engine::Vec3 BaseField::Default_Main_Light() const { return engine::Environment::CurrentAtmosphere().sunDirection; }

engine::Color BaseField::Default_Shadow_Color() const { return engine::Environment::CurrentAtmosphere().shadowColor; }
