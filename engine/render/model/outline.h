#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A flat polygon that does not cross itself. These functions take and give it anticlockwise.
using Outline = std::vector<Vec2>;

Outline Anticlockwise(Outline outline);
/// Every edge moved inwards.
Outline Inset(const Outline& outline, float distance);
std::vector<std::array<int, 3>> Triangles(const Outline& outline);
Outline ConvexHull(std::vector<Vec2> points);

}  // namespace engine
