/*
 * Draws lines and trails as a band of quads turned towards the viewer. `Line` and `Trail` supply
 * points in world space; `Strip` splits them finer, measures the distance along them and places
 * width, colour and picture by the fraction of the whole. A trail lays marks behind its moving
 * object in the late frame step and drops them by age.
 */
#include "engine/render/effects/line.h"

#include "engine/render/effects/sprite_quads.h"
#include "engine/render/effects/variation.h"
#include "engine/render/effects/viewpoint.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

/// Enough for the width and the colours to change smoothly along a strip of two points.
constexpr int kLeastSegments = 8;

// Needs at least two points, as it divides by the number of spans. Two points give 8 pieces, three
// give 4 for each span, and ten give 1. Repeated points are skipped because a span without length
// has no direction.
std::vector<Vec3> Subdivided(const std::vector<Vec3>& points) {
  const int pieces = std::max(1, kLeastSegments / static_cast<int>(points.size() - 1));
  std::vector<Vec3> result{points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    if (points[i] == points[i - 1]) continue;
    for (int piece = 1; piece <= pieces; ++piece) {
      result.push_back(Lerp(points[i - 1], points[i], static_cast<float>(piece) / pieces));
    }
  }
  return result;
}

}  // namespace

ENGINE_REGISTER(Strip);
ENGINE_REGISTER(Line);
ENGINE_REGISTER(Trail, Clear);

void Strip::Draw(Painter& painter) {
  std::vector<Vec3> points = WorldPoints();
  if (points.size() < 2) return;
  points = Subdivided(points);
  std::vector<float> distances{0};
  for (size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
  // Points that all coincide leave no length to divide by.
  if (distances.back() <= 0) return;

  const Viewpoint view = Viewpoint::Of(painter.ViewCamera());
  const auto edge = [&](size_t i, float side) {
    const float fraction = distances[i] / distances.back();
    // The direction runs between the neighbours on both sides, or to the one neighbour at an end.
    // Both quads at a point thus get the same edge and meet without a gap.
    const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const Vec3 across = view.Across(points[i], along) * (width * widthAlong.Evaluate(fraction));
    return Vertex{points[i] + across * (side - 0.5f), sprite ? sprite->UvAt({fraction, side}) : Vec2(),
                  ColourAlong(colours, fraction) * tint};
  };
  BeginSprites(triangles, sprite, additive, material);
  for (size_t i = 1; i < points.size(); ++i) triangles.AddQuad(edge(i - 1, 0), edge(i - 1, 1), edge(i, 1), edge(i, 0));
  painter.Draw(triangles);
}

std::vector<Vec3> Line::WorldPoints() const {
  std::vector<Vec3> result = points;
  if (space == Space::Local) {
    for (Vec3& point : result) point = Object().PointToWorld(point);
  }
  return result;
}

std::vector<Vec3> Trail::WorldPoints() const {
  std::vector<Vec3> points;
  if (emitting) points.push_back(Object().Position());
  for (const Mark& mark : marks) points.push_back(mark.position);
  // The tail slides towards the next mark as it ages, so that it does not shorten in jumps.
  if (marks.size() >= 2) {
    // `OnLateFrame` keeps one mark past the age limit for this. With `seconds` 0.3 at time 10 the
    // limit is 9.7, so marks from 9.6 and 9.8 put the tail halfway between them.
    const Mark &last = marks.back(), &next = marks[marks.size() - 2];
    points.back() = Lerp(last.position, next.position, InverseLerp(last.time, next.time, Time::Now() - seconds));
  }
  return points;
}

void Trail::OnDisable() {
  Strip::OnDisable();
  Clear();
}

void Trail::OnLateFrame() {
  const Vec3 position = Object().Position();
  // Measured from the newest mark, so a resting object adds none; `WorldPoints` bridges the gap to
  // the object with its current position.
  if (emitting && (marks.empty() || glm::distance(marks.front().position, position) >= spacing)) {
    marks.push_front({position, Time::Now()});
  }
  while (marks.size() >= 2 && marks[marks.size() - 2].time <= Time::Now() - seconds) marks.pop_back();
}

}  // namespace engine
