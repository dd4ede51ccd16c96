/*
 * Reads a range from content and blends along a row of evenly spaced colours.
 */
#include "engine/render/effects/variation.h"

#include "engine/asset/fields.h"

namespace engine {

void Between::ReadFrom(const Data& data, const ReadContext& context) {
  const Vec2 ends = Read<Vec2>(data);
  *this = {ends.x, ends.y};
}

Color ColourAlong(const std::vector<Color>& colours, float fraction) {
  if (colours.empty()) return kWhite;
  const float place = Clamp01(fraction) * (colours.size() - 1);
  const size_t before = static_cast<size_t>(place);
  // With three colours, 0.75 gives place 1.5, halfway between the second and third; at 1 the min
  // keeps the index on the last.
  return Lerp(colours[before], colours[std::min(before + 1, colours.size() - 1)], place - before);
}

}  // namespace engine
