#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// "#rgb", "#rrggbb", "#rrggbbaa", or a name from a document of kind `palette`.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
