#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Data;

/// Where each copy of a model's entry goes: by its own pose, then `repeat`, `places`, `scatter` and `mirror`.
std::vector<Mat4> PlacementsOf(const Data& entry);

}  // namespace engine
