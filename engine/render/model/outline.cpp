/*
 * Works on polygons through the sign of `Turn`, which is twice the signed area of a triangle.
 * `Inset` and `Triangles` take the left of each edge as the inside, so a clockwise outline must go
 * through `Anticlockwise` first. Triangles are given as indices into the outline and add no
 * points.
 */
#include "engine/render/model/outline.h"

#include <numeric>

namespace engine {
namespace {

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// An ear turns left and holds no other point, not even on its edges. Points that coincide with a
// corner are ignored.
bool IsEar(const Outline& outline, const std::array<int, 3>& corners) {
  const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
  return Turn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 point) {
           return point != a && point != b && point != c && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
                  Turn(c, a, point) >= 0;
         });
}

}  // namespace

Outline Anticlockwise(Outline outline) {
  float area = 0;
  // A fan from the first point: parts outside a hollow outline count as negative, so the sum has
  // the sign of the whole.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

Outline Inset(const Outline& outline, float distance) {
  constexpr float kSharpestMitre = 0.4f;
  const auto inward = [&](size_t edge) {
    const Vec2 along = Normalized(outline[(edge + 1) % outline.size()] - outline[edge % outline.size()]);
    return Vec2(-along.y, along.x);
  };
  Outline inset;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = inward(i + outline.size() - 1), after = inward(i);
    // At a square corner the dot product is 0 and the point moves by `distance` along both
    // normals; on a straight edge it is 1, and halving the doubled normal gives `distance` again.
    // The lower limit keeps sharp corners from shooting far away.
    inset.push_back(outline[i] + (before + after) * (distance / std::max(kSharpestMitre, 1 + glm::dot(before, after))));
  }
  return inset;
}

std::vector<std::array<int, 3>> Triangles(const Outline& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Ends after a full round without an ear, with the triangles found so far.
  for (size_t misses = 0; left.size() >= 3 && misses < left.size();) {
    if (const std::array corners{left.back(), left[0], left[1]}; IsEar(outline, corners)) {
      triangles.push_back(corners);
      left.erase(left.begin());
      misses = 0;
    } else {
      std::ranges::rotate(left, left.begin() + 1);
      ++misses;
    }
  }
  return triangles;
}

Outline ConvexHull(std::vector<Vec2> points) {
  if (points.empty()) return {};
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  Outline hull;
  // The first pass builds the lower half from left to right, the second the upper half on the way
  // back.
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const Vec2& point : points) {
      while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    // The end of each half begins the other, so it is dropped here. A lone point therefore gives
    // an empty hull.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

}  // namespace engine
