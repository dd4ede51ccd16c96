#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "tools/pack/sprites/outline.h"

namespace pack {
namespace {

using Corner = std::array<float, 2>;

Picture Drawn(int width, int height, const std::function<bool(int, int)>& shows) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y) = {255, 255, 255, static_cast<uint8_t>(shows(x, y) ? 255 : 0)};
  }
  return picture;
}

/// Whether the point lies in the fan from the middle to the corners.
bool FanCovers(const std::vector<Corner>& corners, Corner point) {
  const auto cross = [](Corner a, Corner b) { return a[0] * b[1] - a[1] * b[0]; };
  for (size_t i = 0; i < corners.size(); ++i) {
    const Corner from = corners[i], to = corners[(i + 1) % corners.size()];
    const Corner edge{to[0] - from[0], to[1] - from[1]}, offset{point[0] - from[0], point[1] - from[1]};
    if (cross(from, point) >= 0 && cross(point, to) >= 0) return cross(edge, offset) >= -1e-5f;
  }
  return false;
}

float AreaOf(const std::vector<Corner>& corners) {
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Corner from = corners[i], to = corners[(i + 1) % corners.size()];
    area += from[0] * to[1] - from[1] * to[0];
  }
  return area / 2;
}

Picture Rays() {
  return Drawn(192, 192, [](int x, int y) {
    const float angle = std::atan2(y - 96.0f, x - 96.0f), ray = std::numbers::pi_v<float> / 6;
    return std::hypot(x - 96.0f, y - 96.0f) < 88 && std::abs(std::remainder(angle, ray)) < 0.128f;
  });
}

TEST(SpriteOutline, HoldsEveryWidenedTexelOfARaggedOrPointedShapeAndLittleElse) {
  constexpr int kWidening = 2;
  struct Case {
    std::string_view shape;
    Picture picture;
    // Of the quad's 4.
    float mostArea;
  };
  const Case cases[] = {
      {"plus", Drawn(64, 64, [](int x, int y) { return std::abs(x - 32) < 5 || std::abs(y - 32) < 5; }), 2.2f},
      {"star",
       Drawn(96, 96,
             [](int x, int y) {
               const float angle = std::atan2(y - 48.0f, x - 48.0f);
               return std::hypot(x - 48.0f, y - 48.0f) < 20 + 24 * std::pow(std::abs(std::cos(2.5f * angle)), 3.0f);
             }),
       2.2f},
      // Twelve thin rays, as round a button that a guide points at: their fan needs three corners a ray.
      {"rays", Rays(), 2.5f},
      {"dot off the middle", Drawn(64, 32, [](int x, int y) { return std::hypot(x - 50, y - 8) < 6; }), 1},
  };
  for (const auto& [shape, picture, mostArea] : cases) {
    SCOPED_TRACE(shape);
    const std::vector<Corner> corners = OutlineOf(picture, kWidening);
    ASSERT_GE(corners.size(), 3);
    EXPECT_LE(corners.size(), 36);
    for (size_t i = 0; i < corners.size(); ++i) {
      const Corner from = corners[i], to = corners[(i + 1) % corners.size()];
      EXPECT_GT(from[0] * to[1] - from[1] * to[0], 0) << "corners run round the middle";
      EXPECT_LE(std::max(std::abs(from[0]), std::abs(from[1])), 1 + 1e-5f);
    }
    const float halfWidth = picture.width / 2.0f, halfHeight = picture.height / 2.0f;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y)[3] == 0) continue;
        for (const int column : {x - kWidening, x + 1 + kWidening}) {
          for (const int row : {y - kWidening, y + 1 + kWidening}) {
            const Corner point{std::clamp((column - halfWidth) / halfWidth, -1.0f, 1.0f),
                               std::clamp((halfHeight - row) / halfHeight, -1.0f, 1.0f)};
            ASSERT_TRUE(FanCovers(corners, point)) << x << ", " << y;
          }
        }
      }
    }
    EXPECT_LT(AreaOf(corners), mostArea);
  }
}

TEST(SpriteOutline, CoverTilesItsPolygonWithShorterEdgesBetweenItsTrianglesThanTheFansSpokes) {
  // Eight wide rays with shallow notches between them, which a triangle between the tips either side would cross.
  std::vector<Corner> wide;
  for (int ray = 0; ray < 8; ++ray) {
    const float angle = std::numbers::pi_v<float> / 4 * ray;
    for (const auto& [turn, reach] : {std::pair{0.0f, 0.9f}, std::pair{0.06f, 1.0f}, std::pair{0.725f, 1.0f}}) {
      wide.push_back({reach * std::cos(angle + turn), reach * std::sin(angle + turn)});
    }
  }
  struct Case {
    std::string_view shape;
    std::vector<Corner> outline;
    // Of the length of the fan's spokes: thin rays' dip far nearer the middle than wide ones'.
    float mostEdges;
  };
  for (const auto& [shape, outline, mostEdges] :
       {Case{"rays", OutlineOf(Rays(), 2), 0.6f}, Case{"wide rays", wide, 0.8f}}) {
    SCOPED_TRACE(shape);
    const std::vector<uint32_t> cover = CoverOf(outline);
    ASSERT_EQ(cover.size(), 3 * (outline.size() - 2));
    // Triangles that all turn the way the outline does and add up to its area tile it, with no overlap and no gap.
    float area = 0, inner = 0, spokes = 0;
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t i = 0; i < cover.size(); i += 3) {
      const Corner a = outline[cover[i]], b = outline[cover[i + 1]], c = outline[cover[i + 2]];
      const float turned = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
      EXPECT_GT(turned, 0);
      area += turned / 2;
      for (int k = 0; k < 3; ++k) {
        const uint32_t from = cover[i + k], to = cover[i + (k + 1) % 3];
        ++edges[{std::min(from, to), std::max(from, to)}];
      }
    }
    EXPECT_NEAR(area, AreaOf(outline), 1e-4f);
    for (const auto& [edge, triangles] : edges) {
      const Corner from = outline[edge.first], to = outline[edge.second];
      if (triangles == 2) inner += std::hypot(to[0] - from[0], to[1] - from[1]);
    }
    for (const Corner& corner : outline) spokes += std::hypot(corner[0], corner[1]);
    EXPECT_LT(inner, mostEdges * spokes);
  }
}

TEST(SpriteOutline, IsNoneForAPictureThatFillsItsQuadOrShowsNothing) {
  EXPECT_TRUE(OutlineOf(Drawn(32, 32, [](int, int) { return true; }), 2).empty());
  EXPECT_TRUE(OutlineOf(Drawn(32, 32, [](int, int) { return false; }), 2).empty());
}

TEST(SpriteSolidPart, BeginsBeyondEveryWidenedTexelOfAnotherColour) {
  constexpr int kWidening = 2;
  constexpr Picture::Pixel kDark{20, 30, 50, 255}, kRim{90, 90, 90, 255}, kLens{255, 255, 255, 40};
  // A lens of 40 texels' radius in a rim 8 wide, in a dark square of 128.
  const auto tube = [&](int x, int y) {
    const float distance = std::hypot(x + 0.5f - 64, y + 0.5f - 64);
    return distance < 40 ? kLens : distance < 48 ? kRim : kDark;
  };
  const auto picture = [](const std::function<Picture::Pixel(int, int)>& colour) {
    Picture drawn(128, 128);
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) drawn.At(x, y) = colour(x, y);
    }
    return drawn;
  };
  const std::optional<SolidPart> solid = SolidPartOf(picture(tube), kWidening);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->colour, kDark);
  // The rim's farthest texel reaches 48 out, and its widened corner a little more than 50: of the 64 of a half.
  EXPECT_GT(solid->from, 50.0f / 64);
  EXPECT_LT(solid->from, 53.0f / 64);

  // A speck of another colour near a corner, or a corner that is not opaque, leaves too little of one colour.
  EXPECT_FALSE(SolidPartOf(picture([&](int x, int y) { return x == 120 && y == 10 ? kRim : tube(x, y); }), 2));
  EXPECT_FALSE(SolidPartOf(picture([&](int x, int y) { return x + y > 240 ? kLens : tube(x, y); }), 2));
  EXPECT_FALSE(SolidPartOf(picture([&](int x, int y) { return x == 0 && y == 0 ? kLens : tube(x, y); }), 2));
}

}  // namespace
}  // namespace pack
