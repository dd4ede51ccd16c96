/*
 * Keeps the enabled environments in a list whose last entry supplies the atmosphere and the
 * ground. Enabling appends and disabling removes, so when the latest one goes, the one enabled
 * before it counts again. With the list empty, callers get one shared default atmosphere and level
 * ground at height 0.
 */
#include "engine/render/environment.h"

#include "engine/render/model/height_field.h"
#include "engine/render/model_renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

std::vector<Ref<Environment>> runningEnvironments;

}  // namespace

ENGINE_REGISTER(Environment);

void Environment::OnEnable() { runningEnvironments.emplace_back(this); }

void Environment::OnDisable() { std::erase(runningEnvironments, this); }

void Environment::OnFrame() {
  if (sky) skyAngle = Repeat(skyAngle + sky->GetFloat("_AngleSpeed") * Time::Delta(), 360);
}

Ref<Environment> Environment::Current() { return runningEnvironments.empty() ? nullptr : runningEnvironments.back(); }

Atmosphere& Environment::CurrentAtmosphere() {
  static Atmosphere clearDay;
  return runningEnvironments.empty() ? clearDay : *runningEnvironments.back();
}

Vec4 Environment::GroundPlaneAt(Vec3 point) {
  const Ref<Environment> current = Current();
  if (!current) return {kUp, 0};
  const Ref<ModelRenderer> ground = current->terrain ? current->terrain->Get<ModelRenderer>() : nullptr;
  // Points on the plane satisfy dot(normal, point) + offset = 0, so level ground at height 2 has
  // the offset -2.
  if (!ground || !ground->mesh || !ground->mesh->terrain) return {kUp, -current->groundHeight};

  const auto below = [&](Vec3 above) {
    const Vec3 local = ground->Object().PointToLocal(above);
    return ground->Object().PointToWorld({local.x, ground->mesh->terrain->HeightAt({local.x, local.z}), local.z});
  };
  const Vec3 foot = below(point);
  // The slope comes from two more samples, one unit away each. Swapping the cross product's
  // operands would turn the normal downwards.
  const Vec3 normal = Normalized(glm::cross(below(point + kForward) - foot, below(point + kRight) - foot));
  return {normal, -glm::dot(normal, foot)};
}

}  // namespace engine
