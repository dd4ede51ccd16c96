#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/pack/sprites/picture.h"

namespace pack {

/// Corners, in halves of the picture's width and height from its middle and with y up, of a polygon round the middle
/// that holds every texel that shows anything, each widened by `widening` texels on every side, and that a fan from
/// the middle covers: few, so that a large picture drawn through them covers far less than its quad and its band where
/// its shape is ragged or pointed, as a puff of smoke or a flash is. Empty when the quad would do as well.
std::vector<std::array<float, 2>> OutlineOf(const Picture& picture, int widening);

/// Triangles that cover the polygon of an outline, three of its corners each, with the least length of edges between
/// them. A rasteriser shades the blocks of pixels along each such edge for both of its triangles, and the spokes of a
/// fan from the middle are longer: twice as long round a ring of rays, whose corners dip near the middle between them,
/// and longer even round a regular polygon. Empty for a polygon that is not simple.
std::vector<uint32_t> CoverOf(const std::vector<std::array<float, 2>>& outline);
/// Of a picture whose outer part is opaque and of one colour, as a scope's tube round its lens is: the distance from
/// its middle, in halves of its width and height, beyond which every texel is that colour, each other texel widened by
/// `widening` texels on every side; and the colour. None when that part would be too small to draw on its own.
struct SolidPart {
  float from;
  Picture::Pixel colour;
};
std::optional<SolidPart> SolidPartOf(const Picture& picture, int widening);

}  // namespace pack
