#pragma once

#include <string_view>

#include "engine/render/model/shape.h"

namespace engine {

/// Whether the key names a kind of shape, such as `box`.
bool IsShapeKey(std::string_view key);
/// Builds the shape that `value`, one of the entry's keys, names.
Shape MakeShape(const Data& entry, const Data& value);

}  // namespace engine
