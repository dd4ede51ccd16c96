#include "engine/render/effects/sprite_quads.h"

#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

void BeginSprites(DrawList& list, const Asset<Sprite>& sprite, bool additive, Asset<Material> material,
                  bool depthTest) {
  list.Clear();
  // A shader that works its picture out rather than reading it is told where on the page the picture lies.
  constexpr std::string_view kPictureArea = "_PictureArea";
  if (material && sprite && material->Has(kPictureArea)) {
    const Vec4 area(sprite->uv.Min(), sprite->uv.Size());
    if (material->GetVector(kPictureArea) != area) material->SetVector(kPictureArea, area);
  }
  list.SetStyle({.texture = sprite ? sprite->GetTexture() : nullptr,
                 .blend = additive ? Blend::Additive : Blend::Alpha,
                 .depthTest = depthTest,
                 .material = std::move(material)});
}

void ReadLargestLevel(DrawList& list, bool largest) {
  DrawStyle style = list.batches.back().style;
  if (style.largestLevel == largest) return;
  style.largestLevel = largest;
  list.SetStyle(style);
}

namespace {

constexpr int kSides = 16;

/// The part of a convex polygon on the inner side of the line `x * axis <= 1`, where `axis` is one of the unit axes
/// or its opposite.
std::vector<Vec2> ClipTo(const std::vector<Vec2>& polygon, Vec2 axis) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float a = glm::dot(from, axis) - 1, b = glm::dot(to, axis) - 1;
    if (a <= 0) kept.push_back(from);
    if ((a < 0) != (b < 0) && a != 0 && b != 0) kept.push_back(from + (to - from) * (a / (a - b)));
  }
  return kept;
}

/// The corners, from the middle in halves of the quad, of a polygon that holds every point of the quad that lies
/// within `radius`, in order round the middle.
std::vector<Vec2> RoundPolygon(float radius) {
  const float corner = radius / std::cos(kPi / kSides);
  std::vector<Vec2> polygon;
  for (int side = 0; side < kSides; ++side) {
    const float angle = 2 * kPi * side / kSides;
    polygon.emplace_back(corner * std::cos(angle), corner * std::sin(angle));
  }
  for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) polygon = ClipTo(polygon, axis);
  return polygon;
}

}  // namespace

void AddSprite(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour) {
  const auto corner = [&](float x, float y) {
    return Vertex{middle + right * (2 * x - 1) + up * (2 * y - 1), sprite ? sprite->UvAt({x, y}) : Vec2(), colour};
  };
  list.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

namespace {

/// A ring round the middle from `hole` out to `reach`, or a polygon when nothing shows in the middle either.
std::optional<SpriteBand> RingOf(float hole, float reach) {
  // Below these, the band covers too much of the quad to be worth its corners.
  constexpr float kLeastHole = 0.3f, kMostReach = 1.2f;
  if (hole < kLeastHole && reach > kMostReach) return std::nullopt;
  SpriteBand band;
  if (reach <= 0) return band;
  band.corners = RoundPolygon(reach);
  // Points on a circle inside the hole, on the rays of the outline's corners, so that each piece lies between two rays.
  const auto count = static_cast<uint32_t>(band.corners.size());
  if (hole <= 0) {
    band.corners.emplace_back(0);
    for (uint32_t i = 0; i < count; ++i) band.order.insert(band.order.end(), {count, i, (i + 1) % count});
  } else {
    for (uint32_t i = 0; i < count; ++i) band.corners.push_back(Normalized(band.corners[i]) * hole);
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t next = (i + 1) % count;
      band.order.insert(band.order.end(), {i, next, count + next, i, count + next, count + i});
    }
  }
  return band;
}

/// The triangles packed with the outline, or else the fan from the middle to its corners.
SpriteBand CoverOf(const std::vector<Vec2>& outline, const std::vector<uint32_t>& cover) {
  if (!cover.empty()) return {outline, cover};
  SpriteBand fan{outline, {}};
  fan.corners.emplace_back(0);
  const auto count = static_cast<uint32_t>(outline.size());
  for (uint32_t i = 0; i < count; ++i) fan.order.insert(fan.order.end(), {count, i, (i + 1) % count});
  return fan;
}

// What a shape's pixels cost, in halves of the quad squared: what it covers, and the blocks of pixels along each edge
// between two of its triangles, which a rasteriser shades for both. For a picture a few hundred pixels across, an
// edge costs about as much as this many of those squared halves for each half of the quad that it is long.
constexpr float kInnerEdgeCost = 0.04f;
const float kQuadCost = 4 + kInnerEdgeCost * 2 * std::numbers::sqrt2_v<float>;

float CostOf(const SpriteBand& band) {
  float cost = 0;
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  for (size_t i = 0; i + 2 < band.order.size(); i += 3) {
    const Vec2 a = band.corners[band.order[i]], b = band.corners[band.order[i + 1]],
               c = band.corners[band.order[i + 2]];
    cost += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t from = band.order[i + corner], to = band.order[i + (corner + 1) % 3];
      edges.emplace_back(std::min(from, to), std::max(from, to));
    }
  }
  std::ranges::sort(edges);
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    if (edges[i] != edges[i + 1]) continue;
    cost += kInnerEdgeCost * glm::distance(band.corners[edges[i].first], band.corners[edges[i].second]);
  }
  return cost;
}

/// The cheaper of the band and the outline's triangles.
std::optional<SpriteBand> CheaperOf(Vec2 reach, const std::vector<Vec2>& outline, const std::vector<uint32_t>& cover) {
  std::optional<SpriteBand> band = RingOf(reach.x, reach.y);
  if (!outline.empty()) {
    SpriteBand triangles = CoverOf(outline, cover);
    if (CostOf(triangles) < (band ? CostOf(*band) : kQuadCost)) band = std::move(triangles);
  }
  return band;
}

}  // namespace

const std::optional<SpriteBand>& BandOf(const Sprite* sprite, bool sharp) {
  static const std::optional<SpriteBand> kNone;
  if (!sprite) return kNone;
  std::optional<std::optional<SpriteBand>>& kept = sprite->bands.ways[sharp ? 1 : 0];
  if (!kept) {
    kept = sharp ? CheaperOf(sprite->sharp.reach, sprite->sharp.outline, sprite->sharp.cover)
                 : CheaperOf(sprite->reach, sprite->outline, sprite->cover);
  }
  return *kept;
}

bool HasSolidPart(const Sprite& sprite) { return sprite.solidFrom < std::numbers::sqrt2_v<float>; }

std::pair<SpriteBand, SpriteBand> SplitAtSolid(const Sprite& sprite) {
  const float reach = std::min(sprite.reach.y, sprite.solidFrom);
  SpriteBand ring = RingOf(sprite.reach.x, reach).value_or(SpriteBand{});
  // The quad's corners, round it in the same way as the polygon, and the polygon that holds what is not solid.
  constexpr std::array<Vec2, 4> kQuadCorners{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
  SpriteBand solid{RoundPolygon(reach), {}};
  const auto count = static_cast<uint32_t>(solid.corners.size());
  solid.corners.insert(solid.corners.end(), kQuadCorners.begin(), kQuadCorners.end());
  const auto quadCornerOf = [&](Vec2 point) {
    return count + (point.y >= 0 ? (point.x >= 0 ? 0 : 1) : (point.x < 0 ? 2 : 3));
  };
  // Each of the polygon's sides with the quad's corner beyond it, but those that lie along the quad's edges.
  constexpr float kOnEdge = 1 - 1e-4f;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t next = (i + 1) % count;
    const Vec2 from = solid.corners[i], to = solid.corners[next];
    if ((std::abs(from.x) > kOnEdge && std::abs(to.x) > kOnEdge) ||
        (std::abs(from.y) > kOnEdge && std::abs(to.y) > kOnEdge)) {
      continue;
    }
    solid.order.insert(solid.order.end(), {next, i, quadCornerOf((from + to) * 0.5f)});
  }
  // Where the polygon stays within an edge of the quad, the piece between the edge and the corner nearest to it.
  for (uint32_t side = 0; side < 4; ++side) {
    const Vec2 low = kQuadCorners[(side + 3) % 4], high = kQuadCorners[side];
    const Vec2 outwards = (low + high) * 0.5f;
    const auto nearest = std::ranges::max_element(solid.corners.begin(), solid.corners.begin() + count, {},
                                                  [&](Vec2 corner) { return glm::dot(corner, outwards); });
    if (glm::dot(*nearest, outwards) > kOnEdge) continue;
    solid.order.insert(solid.order.end(),
                       {count + (side + 3) % 4, count + side, static_cast<uint32_t>(nearest - solid.corners.begin())});
  }
  return {std::move(ring), std::move(solid)};
}

void AddSpriteShape(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour, bool sharp) {
  const std::optional<SpriteBand>& band = BandOf(sprite, sharp);
  if (!band) return AddSprite(list, sprite, middle, right, up, colour);
  std::vector<Vertex> corners;
  corners.reserve(band->corners.size());
  for (const Vec2& point : band->corners) {
    corners.push_back({middle + right * point.x + up * point.y, sprite->UvAt(point * 0.5f + 0.5f), colour});
  }
  list.AddTriangles(corners, band->order);
}

namespace {

/// How many sides a stop's ring needs so that where its straight sides stray from the circle, by some half of
/// 1 - cos(pi / sides) of its radius either way, the opacity is off by no more than `kMostStray`.
int SidesOfRing(float radius, float steepest) {
  // Some 1.2 levels of 255 of the brightest glow.
  constexpr float kMostStray = 0.006f;
  // A steep or sudden fall is held to as many sides as still pay for themselves.
  constexpr int kFewestSides = 6, kMostSides = 48;
  const float stray = steepest * radius;
  if (stray <= 2 * kMostStray) return kFewestSides;
  const float sides = kPi / std::acos(1 - 2 * kMostStray / stray);
  return std::clamp(static_cast<int>(std::ceil(sides)), kFewestSides, kMostSides);
}

}  // namespace

void AddRoundGradient(DrawList& list, std::span<const Vec2> stops, Vec3 middle, Vec3 right, Vec3 up, Color colour) {
  if (stops.empty()) return;
  const auto corner = [&](Vec2 point, float opacity) {
    Color faded = colour;
    faded.a *= opacity;
    return Vertex{middle + right * point.x + up * point.y, {}, faded};
  };
  std::vector<Vertex> corners{corner(Vec2(0), stops.front().y)};
  std::vector<uint32_t> order;
  // The ring within, from its first corner, and how many it has; the middle is a ring of one.
  uint32_t inner = 0, innerSides = 1;
  for (size_t i = 0; i < stops.size(); ++i) {
    const Vec2 stop = stops[i];
    if (stop.x <= 0) continue;
    const auto slopeTo = [&](size_t other) { return std::abs((stops[other].y - stop.y) / (stops[other].x - stop.x)); };
    const float steepest = std::max(i > 0 ? slopeTo(i - 1) : 0.0f, i + 1 < stops.size() ? slopeTo(i + 1) : 0.0f);
    const auto sides = static_cast<uint32_t>(SidesOfRing(stop.x, steepest));
    // The corners lie a little beyond the circle, so that the sides, a little within it, stray from it as far.
    const float outwards = 2 / (1 + std::cos(kPi / static_cast<float>(sides)));
    const auto outer = static_cast<uint32_t>(corners.size());
    for (uint32_t side = 0; side < sides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
      corners.push_back(corner(stop.x * outwards * Vec2(std::cos(angle), std::sin(angle)), stop.y));
    }
    // Round both rings together, each triangle taking the next corner of whichever ring has it sooner.
    for (uint32_t a = 0, b = 0; a < innerSides || b < sides;) {
      const bool innerFirst = b == sides || (a < innerSides && (a + 1) * sides < (b + 1) * innerSides);
      const uint32_t here = inner + a % innerSides, there = outer + b % sides;
      if (innerFirst && innerSides == 1) {
        ++a;
      } else if (innerFirst) {
        order.insert(order.end(), {here, inner + (a + 1) % innerSides, there});
        ++a;
      } else {
        order.insert(order.end(), {here, there, outer + (b + 1) % sides});
        ++b;
      }
    }
    inner = outer;
    innerSides = sides;
  }
  list.AddTriangles(corners, order);
}

float ShareOfQuad(const SpriteBand& band) {
  float area = 0;
  for (size_t i = 0; i + 2 < band.order.size(); i += 3) {
    const Vec2 a = band.corners[band.order[i]], b = band.corners[band.order[i + 1]],
               c = band.corners[band.order[i + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  // The quad spans 2 x 2 halves.
  return area / 4;
}

bool PartsCoverLess(const Sprite& sprite, const std::optional<SpriteBand>& band) {
  float share = 0;
  for (const Rect& part : sprite.parts) share += part.width * part.height;
  return !sprite.parts.empty() && (!band || share < ShareOfQuad(*band));
}

void AddSpriteCut(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour) {
  // Only a picture that its page holds whole can be cut here.
  if (!sprite || !sprite->partUvs.empty() || !PartsCoverLess(*sprite, BandOf(sprite))) {
    return AddSpriteShape(list, sprite, middle, right, up, colour);
  }
  const auto corner = [&](Vec2 fraction) {
    return Vertex{middle + right * (2 * fraction.x - 1) + up * (2 * fraction.y - 1), sprite->UvAt(fraction), colour};
  };
  for (const Rect& part : sprite->parts) {
    const Vec2 low = part.Min(), high = part.Max();
    list.AddQuad(corner(low), corner({low.x, high.y}), corner(high), corner({high.x, low.y}));
  }
}

}  // namespace engine
