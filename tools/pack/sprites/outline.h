#pragma once

#include <array>
#include <vector>

#include "tools/pack/sprites/picture.h"

namespace pack {

/// Corners, in halves of the picture's width and height from its middle and with y up, of a polygon round the middle
/// that holds every texel that shows anything, each widened by `widening` texels on every side, and that a fan from
/// the middle covers: few, so that a large picture drawn through them covers far less than its quad and its band where
/// its shape is ragged or pointed, as a puff of smoke or a flash is. Empty when the quad would do as well.
std::vector<std::array<float, 2>> OutlineOf(const Picture& picture, int widening);

}  // namespace pack
