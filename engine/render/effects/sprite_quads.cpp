#include "engine/render/effects/sprite_quads.h"

#include "engine/render/sprite.h"

#include <cmath>
#include <optional>

namespace engine {

void BeginSprites(DrawList& list, const Asset<Sprite>& sprite, bool additive, Asset<Material> material,
                  bool depthTest) {
  list.Clear();
  list.SetStyle({.texture = sprite ? sprite->GetTexture() : nullptr,
                 .blend = additive ? Blend::Additive : Blend::Alpha,
                 .depthTest = depthTest,
                 .material = std::move(material)});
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
std::vector<Vec2> Outline(float radius) {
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

std::optional<SpriteBand> BandOf(const Sprite* sprite) {
  // Below these, the band covers too much of the quad to be worth its corners.
  constexpr float kLeastHole = 0.3f, kMostReach = 1.2f;
  if (!sprite || (sprite->reach.x < kLeastHole && sprite->reach.y > kMostReach)) return std::nullopt;
  SpriteBand band;
  if (sprite->reach.y <= 0) return band;
  band.corners = Outline(sprite->reach.y);
  // Points on a circle inside the hole, on the rays of the outline's corners, so that each piece lies between two rays.
  const float hole = sprite->reach.x;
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

void AddSpriteShape(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour) {
  const std::optional<SpriteBand> band = BandOf(sprite);
  if (!band) return AddSprite(list, sprite, middle, right, up, colour);
  std::vector<Vertex> corners;
  corners.reserve(band->corners.size());
  for (const Vec2& point : band->corners) {
    corners.push_back({middle + right * point.x + up * point.y, sprite->UvAt(point * 0.5f + 0.5f), colour});
  }
  list.AddTriangles(corners, band->order);
}

}  // namespace engine
