#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

class Mesh;

/// One flat polygon on the model's ground for each of its shadow casters. `light` is in the model's space.
std::shared_ptr<Mesh> BuildSceneryShadows(const Mesh& scenery, Vec3 light);

}  // namespace engine
