/*
 * Turns each placement rule into a list of poses and multiplies the lists together. In a product
 * the right-hand pose acts first, so an entry's own pose applies before the rules around it. The
 * numbers of copies multiply as well: a repeat of 3 with a mirror on one axis gives 6, and a rule
 * without poses leaves no copies at all.
 */
#include "engine/render/model/placements.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/random.h"
#include "engine/render/model/area.h"

namespace engine {
namespace {

using Poses = std::vector<Mat4>;

Mat4 Pose(Vec3 at, Vec3 turn = {}, Vec3 scale = Vec3(1)) {
  // Scales first, then turns, then moves, so `at` is not affected by the other two.
  return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn)), scale);
}

// Inner poses run fastest. This order decides the copy numbers by which `colours` are dealt out.
Poses Combined(const Poses& outer, const Poses& inner) {
  Poses poses;
  for (const Mat4& first : outer) {
    for (const Mat4& second : inner) poses.push_back(first * second);
  }
  return poses;
}

Poses Repeats(const Data& repeat) {
  Poses poses;
  if (repeat.IsList()) {
    poses = {Mat4(1)};
    // Each further direction repeats all that came before: counts of 2 and 3 make 6 poses.
    for (const Data& direction : repeat.Items()) poses = Combined(Repeats(direction), poses);
    return poses;
  }
  repeat.AllowKeys({"count", "step", "turn"});
  const Vec3 step = Read<Vec3>(repeat["step"]), turn = Read<Vec3>(repeat["turn"]);
  // Copy 0 stays in place. The turn does not bend the step, so copies stand in a straight line,
  // each turned further.
  for (int i = 0; i < repeat.Required("count").Int(); ++i) poses.push_back(Pose(step * float(i), turn * float(i)));
  return poses;
}

Poses Places(const Data& places) {
  Poses poses;
  for (const Data& place : places.Items()) {
    const auto n = Read<std::vector<float>>(place);
    if (n.size() < 3 || n.size() > 5) place.Fail("a place is [x, y, z], perhaps with a heading and a scale");
    poses.push_back(Pose({n[0], n[1], n[2]}, {0, n.size() > 3 ? n[3] : 0, 0}, Vec3(n.size() > 4 ? n[4] : 1)));
  }
  return poses;
}

Poses Scattered(const Data& scatter) {
  constexpr int kTriesPerCopy = 50;
  scatter.AllowKeys({"count", "area", "avoid", "spacing", "scale", "turn", "seed"});
  const size_t count = scatter.Required("count").Int();
  const auto area = Read<Area>(scatter.Required("area"));
  const auto scales = Read(scatter["scale"], Vec2(1));
  const float spacing = Read(scatter["spacing"], 0.0f), turn = Read(scatter["turn"], 180.0f);
  auto taken = Read<std::vector<Area>>(scatter["avoid"]);
  // Has its own generator, so other entries do not disturb the scatter. Without a `seed`, a new
  // `count` changes every place.
  RandomGenerator random(Read(scatter["seed"], static_cast<int>(count)));

  Poses poses;
  // Crowded areas may yield fewer copies than asked: for 10 copies it gives up after 500 tries.
  for (size_t tries = 0; poses.size() < count && tries < count * kTriesPerCopy; ++tries) {
    const Vec2 fraction{random.Value(), random.Value()};
    const Vec2 place = glm::mix(area.low - area.radius, area.high + area.radius, fraction);
    // Places are drawn from the bounding box, so for a circle those in the corners are refused
    // here.
    if (area.DistanceTo(place) > 0 || DistanceToNearest(taken, place) == 0) continue;
    // Each copy becomes a circle to avoid, which keeps later centres more than `spacing` away.
    if (spacing > 0) taken.push_back({place, place, spacing});
    const float heading = random.Range(-turn, turn);
    poses.push_back(Pose({place.x, 0, place.y}, {0, heading, 0}, Vec3(random.Range(scales.x, scales.y))));
  }
  return poses;
}

Poses Mirrors(const Data& axes) {
  Poses poses{Mat4(1)};
  for (const char axis : axes.Text()) {
    if (axis < 'x' || axis > 'z') axes.Fail("a mirror is made of the letters x, y and z");
    Vec3 flip(1);
    flip[axis - 'x'] = -1;
    // Each letter doubles the poses, unmirrored ones first: "xz" gives the original, x, z and
    // both.
    poses = Combined({Mat4(1), Pose({}, {}, flip)}, poses);
  }
  return poses;
}

}  // namespace

std::vector<Mat4> PlacementsOf(const Data& entry) {
  Poses poses{Pose(Read<Vec3>(entry["at"]), Read<Vec3>(entry["turn"]), Read(entry["scale"], Vec3(1)))};
  if (entry["repeat"]) poses = Combined(Repeats(entry["repeat"]), poses);
  if (entry["places"]) poses = Combined(Places(entry["places"]), poses);
  if (entry["scatter"]) poses = Combined(Scattered(entry["scatter"]), poses);
  if (entry["mirror"]) poses = Combined(Mirrors(entry["mirror"]), poses);
  return poses;
}

}  // namespace engine
