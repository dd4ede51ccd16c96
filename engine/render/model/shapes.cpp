/*
 * Turns an entry of content into a Shape: MakeShape finds the maker by the key of `value`, then
 * tapers, grounds and turns the points it returns. Most makers stack rings of points, often by
 * revolving a profile about the y axis, and close the ends with caps. Flat shapes either list
 * their faces directly or keep the upper faces of a surface and flatten it. Faces point to their
 * colours inside the content, which must therefore outlive the shape.
 */
#include "engine/render/model/shapes.h"

#include <map>

#include "engine/asset/fields.h"
#include "engine/render/model/outline.h"

namespace engine {
namespace {

/// A point of a lathe's profile, with the colour of the band that leads up to it.
struct ProfilePoint {
  float radius, height;
  const Data* colour = nullptr;
};

int SidesOf(const Data& entry, int usual = 8) {
  const int sides = Read(entry["sides"], usual);
  if (sides < 3) entry.Fail("a shape needs at least 3 sides");
  return sides;
}

/// A side, not a corner, faces forward, so that four sides make an upright square.
Vec2 CirclePoint(int index, int sides) {
  // The half step puts the first of 4 corners at 45 degrees, about (0.71, 0.71), so a side of that
  // square lies 0.71 from the centre for a radius of 1.
  const float angle = 2 * kPi * (index + 0.5f) / sides;
  return {std::sin(angle), std::cos(angle)};
}

/// The leading numbers of a list, of which there must be from `fewest` to `most`. A colour may follow them.
std::vector<float> Numbers(const Data& value, size_t fewest, size_t most) {
  std::vector<float> numbers;
  if (value.IsMap()) {
    value.AllowKeys({"radius", "height"});
    numbers = {value.Required("radius").Float(), value.Required("height").Float()};
  } else if (value.IsScalar()) {
    numbers = {value.Float()};
  } else {
    for (const Data& item : value.Items()) {
      // A last item that is not a number is left for ColourOf. One earlier in the list still goes
      // through Float.
      if (item.IsNumber() || &item != &value.Items().back()) numbers.push_back(item.Float());
    }
  }
  if (numbers.size() < fewest || numbers.size() > most)
    value.Fail(fmt::format("expected {} to {} numbers", fewest, most));
  return numbers;
}

/// The colour at the end of a row, or else the one before it.
const Data* ColourOf(const Data& row, const Data* before) {
  return row.Items().back().IsNumber() ? before : &row.Items().back();
}

const std::vector<Data>& Rows(const Data& value, size_t fewest) {
  if (value.Items().size() < fewest) value.Fail(fmt::format("expected at least {} points", fewest));
  return value.Items();
}

// The caps have to come first, because FaceOutwards judges by a volume that an open surface does
// not have.
Shape Closed(Shape shape) {
  shape.AddCaps();
  shape.FaceOutwards();
  return shape;
}

Shape Revolve(const std::vector<ProfilePoint>& profile, int sides) {
  Shape shape;
  for (const ProfilePoint& point : profile) {
    std::vector<Vec3> ring;
    // A radius of 0 still yields `sides` points, all in one place, because AddRing joins rings
    // point by point.
    for (int i = 0; i < sides; ++i) {
      const Vec2 spoke = CirclePoint(i, sides) * point.radius;
      ring.emplace_back(spoke.x, point.height, spoke.y);
    }
    shape.AddRing(ring, point.colour);
  }
  // A profile that ends exactly where it began, as a tube's does, is closed already, and caps
  // would put discs across its hole.
  const bool loop = profile.front().radius == profile.back().radius && profile.front().height == profile.back().height;
  if (!loop) shape.AddCaps();
  shape.FaceOutwards();
  return shape;
}

std::vector<Vec3> Level(const Outline& outline, float height) {
  std::vector<Vec3> ring;
  for (const Vec2& point : outline) ring.emplace_back(point.x, height, point.y);
  return ring;
}

/// An upright prism whose top and bottom edges are cut back by `bevel`.
Shape Prism(const Outline& outline, const Outline& lid, float height, float bevel) {
  // The ends stay open: Box closes them with caps, while Extrude fills them with triangles, since
  // its outline need not be convex. With height 2 and bevel 0.25 the rings lie at -1, -0.75, 0.75
  // and 1. `lid` needs as many points as `outline`, in the same order.
  Shape shape;
  if (bevel > 0) shape.AddRing(Level(lid, -height / 2));
  shape.AddRing(Level(outline, bevel - height / 2));
  shape.AddRing(Level(outline, height / 2 - bevel));
  if (bevel > 0) shape.AddRing(Level(lid, height / 2));
  return shape;
}

/// Its corners are cut by `cut`, or merely doubled when that is 0.
Outline Rectangle(Vec2 half, float cut) {
  // There are eight points whatever the cut, so that a cut outline and an uncut lid can be joined.
  // Half sizes (2, 1) with cut 0.5 begin (2, -0.5), (2, 0.5), (1.5, 1).
  const float x = half.x, z = half.y;
  return {{x, cut - z},  {x, z - cut},  {x - cut, z},  {cut - x, z},
          {-x, z - cut}, {-x, cut - z}, {cut - x, -z}, {x - cut, -z}};
}

Shape Box(const Data& entry, const Data& value) {
  const auto size = Read<Vec3>(value);
  const Vec2 half = Vec2(size.x, size.z) / 2.0f;
  // Held to half the smallest side, or the lid would turn inside out: size (4, 2, 1) with bevel
  // 0.8 gets 0.5.
  const float bevel = std::min({Read(entry["bevel"], 0.0f), half.x, half.y, size.y / 2});
  return Closed(Prism(Rectangle(half, bevel), Rectangle(half - bevel, 0), size.y, bevel));
}

Shape Wedge(const Data&, const Data& value) {
  const Vec3 half = Read<Vec3>(value) / 2.0f;
  Shape shape;
  // The same triangle at both ends of x: the slope climbs from the bottom edge at -z to the top of
  // the upright face at +z.
  for (const float x : {-half.x, half.x})
    shape.AddRing({{x, -half.y, -half.z}, {x, half.y, half.z}, {x, -half.y, half.z}});
  return Closed(shape);
}

Shape Cylinder(const Data& entry, const Data& value) {
  const auto numbers = Numbers(value, 2, 3);
  // Two numbers are a radius and a height, and `bottom` and `top` then read the same one. With {1,
  // 0.5, 2} the radius goes from 1 to 0.5 over a height of 2.
  const float bottom = numbers.front(), top = numbers[numbers.size() - 2], half = numbers.back() / 2;
  const float bevel = Read(entry["bevel"], 0.0f);
  return Revolve({{bottom - bevel, -half}, {bottom, bevel - half}, {top, half - bevel}, {top - bevel, half}},
                 SidesOf(entry));
}

Shape Cone(const Data& entry, const Data& value) {
  const auto numbers = Numbers(value, 2, 2);
  // The tip is a ring of radius 0, so the cap that Revolve puts there has no area.
  return Revolve({{numbers[0], -numbers[1] / 2}, {0, numbers[1] / 2}}, SidesOf(entry));
}

Shape Tube(const Data& entry, const Data& value) {
  const auto numbers = Numbers(value, 3, 3);
  const float inner = numbers[0], outer = numbers[1], half = numbers[2] / 2;
  // Goes round the section of the wall and back to its first point, which Revolve takes as a loop.
  return Revolve({{inner, -half}, {outer, -half}, {outer, half}, {inner, half}, {inner, -half}}, SidesOf(entry));
}

/// A quarter circle in `steps`, from the equator at `height` up to the pole.
std::vector<ProfilePoint> Cap(float radius, float height, int steps) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i < steps; ++i) {
    const float angle = kPi / 2 * i / steps;
    profile.push_back({radius * std::cos(angle), height + radius * std::sin(angle)});
  }
  // Added outside the loop to get a radius of exactly 0, which the cosine of a rounded quarter
  // turn may miss.
  profile.push_back({0, height + radius});
  return profile;
}

Shape Pill(float radius, float height, int sides) {
  // `height` includes both round ends: radius 0.5 and height 2 put the equators at 0.5 and -0.5
  // and the poles at 1 and -1. A height below twice the radius leaves a full sphere. The steps of
  // the quarter circle are a quarter of the sides, rounded up: 8 sides give 2, 10 give 3.
  const auto top = Cap(radius, std::max(0.0f, height / 2 - radius), (sides + 3) / 4);
  // The lower half is the upper one reversed and negated, so that the profile runs from the bottom
  // pole to the top one.
  std::vector<ProfilePoint> profile(top.rbegin(), top.rend());
  for (ProfilePoint& point : profile) point.height = -point.height;
  profile.insert(profile.end(), top.begin(), top.end());
  return Revolve(profile, sides);
}

Shape Scaled(Shape shape, Vec3 scale) {
  for (Vec3& point : shape.points) point *= scale;
  return shape;
}

// The unit sphere has radius 1, so the value holds half sizes: (1, 2, 1) is 4 tall.
Shape Sphere(const Data& entry, const Data& value) { return Scaled(Pill(1, 2, SidesOf(entry)), Read<Vec3>(value)); }

Shape Dome(const Data& entry, const Data& value) {
  const int sides = SidesOf(entry);
  // Half sizes again, but the flat base lies at height 0 instead of the shape being centred on it.
  return Scaled(Revolve(Cap(1, 0, (sides + 3) / 4), sides), Read<Vec3>(value));
}

Shape Capsule(const Data& entry, const Data& value) {
  const auto numbers = Numbers(value, 2, 2);
  return Pill(numbers[0], numbers[1], SidesOf(entry));
}

Shape Lathe(const Data& entry, const Data& value) {
  std::vector<ProfilePoint> profile;
  const Data* colour = nullptr;
  for (const Data& row : Rows(value, 2)) {
    const auto numbers = Numbers(row, 2, 2);
    // Pushed before this row's own colour is read, so a colour paints the band from its row to the
    // next, and those after it until another row changes it.
    profile.push_back({numbers[0], numbers[1], colour});
    colour = ColourOf(row, colour);
  }
  return Revolve(profile, SidesOf(entry));
}

Shape Torus(const Data& entry, const Data& value) {
  constexpr int kTubeSides = 6;
  const auto radii = Numbers(value, 2, 2);
  const int steps = SidesOf(entry, 12);
  const float arc = Read(entry["arc"], 360.0f);
  Shape shape;
  // One ring more than there are steps, centred on forward: an arc of 180 with 12 steps runs from
  // -90 to 90 degrees by 15. In a full circle the last ring falls on the first, and the two caps
  // meet inside the tube.
  for (int step = 0; step <= steps; ++step) {
    const Vec3 spoke = AngleAxis(arc * step / steps - arc / 2, kUp) * kForward;
    std::vector<Vec3> ring;
    for (int i = 0; i < kTubeSides; ++i) {
      const Vec2 around = CirclePoint(i, kTubeSides) * radii[1];
      ring.push_back(spoke * (radii[0] + around.y) + kUp * around.x);
    }
    shape.AddRing(ring);
  }
  return Closed(shape);
}

Shape Facing(Vec3 direction, Shape shape) {
  // Has to happen before the points are flattened, since it is their heights that tell upper faces
  // from lower and upright ones.
  std::erase_if(shape.faces, [&](const Shape::Face& face) { return glm::dot(shape.AreaNormal(face), direction) <= 0; });
  for (Vec3& point : shape.points) point.y = 0;
  return shape;
}

Shape Disc(const Data& entry, const Data& value) {
  const auto radii = Numbers(value, 1, 2);
  const float inner = radii.size() == 2 ? radii[0] : 0, outer = radii.back();
  // Revolves a triangle whose sloping side, from `outer` at 0 to `inner` at 1, is the one part
  // that looks up. Facing keeps that side and presses it flat into a ring, or into a full disc
  // when `inner` is 0.
  return Facing(kUp, Revolve({{inner, 0}, {outer, 0}, {inner, 1}, {inner, 0}}, SidesOf(entry, 16)));
}

Shape Plane(const Data&, const Data& value) {
  const Vec2 half = Read<Vec2>(value) / 2.0f;
  // The corners run so that AreaNormal points up. A single sheet encloses no volume, so
  // FaceOutwards could not settle this.
  return {Level({-half, {-half.x, half.y}, half, {half.x, -half.y}}, 0), {{{0, 1, 2, 3}}}};
}

Outline ReadOutline(const Data& value) {
  // Called for its check of the number of points; the rows it returns are not needed.
  Rows(value, 3);
  return Anticlockwise(Read<Outline>(value));
}

Shape Patch(const Data&, const Data& value) {
  const Outline outline = ReadOutline(value);
  Shape shape{Level(outline, 0)};
  // Reversed, because corners that run anticlockwise in x and z have an AreaNormal that points
  // down.
  for (const auto& [a, b, c] : Triangles(outline)) shape.faces.push_back({{c, b, a}});
  return shape;
}

Shape Extrude(const Data& entry, const Data& value) {
  const Outline outline = ReadOutline(value);
  const float bevel = Read(entry["bevel"], 0.0f);
  Shape shape = Prism(outline, Inset(outline, bevel), entry.Required("depth").Float(), bevel);
  // Index of the first point of the last ring: 5 corners with a bevel make 20 points, so 15. The
  // triangles are cut from the outline but applied to the end rings, which relies on the inset
  // keeping the corners' number and order.
  const int top = static_cast<int>(shape.points.size() - outline.size());
  for (const auto& [a, b, c] : Triangles(outline)) {
    shape.faces.insert(shape.faces.end(), {{{c, b, a}}, {{top + a, top + b, top + c}}});
  }
  const std::string axis = Read<std::string>(entry["axis"], "z");
  if (axis != "x" && axis != "y" && axis != "z") entry.Fail("an extrusion's axis is x, y or z");
  for (Vec3& point : shape.points) {
    // The prism was built upright, with y as its depth. Swapping two coordinates mirrors it, which
    // is why FaceOutwards waits until after this loop.
    if (axis == "z") point = {point.x, point.z, point.y};
    if (axis == "x") point = {point.y, point.z, point.x};
  }
  shape.FaceOutwards();
  return shape;
}

/// The direction of a chain at one of its points: halfway between those of the links that meet there.
Vec3 HeadingAt(const std::vector<Vec3>& chain, size_t i) {
  const Vec3 in = i > 0 ? Normalized(chain[i] - chain[i - 1]) : Vec3();
  const Vec3 out = i + 1 < chain.size() ? Normalized(chain[i + 1] - chain[i]) : Vec3();
  return Normalized(in + out);
}

Shape Limb(const Data& entry, const Data& value) {
  const int sides = SidesOf(entry, 6);
  std::vector<Vec3> chain;
  std::vector<Vec2> radii;
  for (const Data& row : Rows(value, 2)) {
    // The numbers are a place and one or two radii. With four, `back` is the same radius again and
    // the section is round.
    const auto numbers = Numbers(row, 4, 5);
    chain.emplace_back(numbers[0], numbers[1], numbers[2]);
    radii.emplace_back(numbers[3], numbers.back());
  }
  Shape shape;
  const Data* colour = nullptr;
  // Must not run along the first heading, or nothing would be left of it once its part along the
  // heading is taken away.
  Vec3 across = std::abs(HeadingAt(chain, 0).x) > 0.9f ? kForward : kRight;
  for (size_t i = 0; i < chain.size(); ++i) {
    const Vec3 heading = HeadingAt(chain, i);
    // Carried over from point to point and merely straightened against the new heading, which
    // keeps successive rings from twisting against each other.
    across = Normalized(across - heading * glm::dot(across, heading));
    std::vector<Vec3> ring;
    for (int side = 0; side < sides; ++side) {
      const Vec2 spoke = CirclePoint(side, sides) * radii[i];
      ring.push_back(chain[i] + across * spoke.x + glm::cross(heading, across) * spoke.y);
    }
    shape.AddRing(ring, colour);
    colour = ColourOf(value.Items()[i], colour);
  }
  return Closed(shape);
}

Shape Road(const Data&, const Data& value) {
  std::vector<Vec3> chain;
  // A row holds x, z and width, so the y of the vector that is read is the road's z.
  for (const Data& row : Rows(value, 2)) chain.emplace_back(Read<Vec3>(row).x, 0, Read<Vec3>(row).y);
  Shape shape;
  for (size_t i = 0; i < chain.size(); ++i) {
    const Vec3 toEdge = glm::cross(kUp, HeadingAt(chain, i)) * (Read<Vec3>(value.Items()[i]).z / 2);
    // Rings of two points give each stretch two faces over the same strip, wound opposite ways,
    // such as {0, 1, 3, 2} and {1, 0, 2, 3}. Facing then keeps the upper one.
    shape.AddRing({chain[i] - toEdge, chain[i] + toEdge});
  }
  return Facing(kUp, shape);
}

const std::map<std::string_view, Shape (*)(const Data&, const Data&)> kMakers = {
    {"box", Box},     {"wedge", Wedge},   {"cylinder", Cylinder}, {"cone", Cone},
    {"tube", Tube},   {"sphere", Sphere}, {"dome", Dome},         {"capsule", Capsule},
    {"lathe", Lathe}, {"torus", Torus},   {"disc", Disc},         {"plane", Plane},
    {"patch", Patch}, {"limb", Limb},     {"extrude", Extrude},   {"road", Road},
};

void Taper(Shape& shape, Vec2 top) {
  const Bounds extent = shape.Extent();
  for (Vec3& point : shape.points) {
    // The lowest points keep their size and the highest are scaled by `top`: with (0.5, 1), a
    // point halfway up has its x multiplied by 0.75.
    const Vec2 scale = Lerp(Vec2(1), top, InverseLerp(extent.min.y, extent.max.y, point.y));
    point *= Vec3(scale.x, 1, scale.y);
  }
}

/// Tips the shape over so that its top points along the axis.
void Aim(Shape& shape, const Data& axis) {
  static const std::map<std::string_view, Vec3> kTurns = {{"x", {0, 0, -90}},  {"-x", {0, 0, 90}}, {"y", {}},
                                                          {"-y", {180, 0, 0}}, {"z", {90, 0, 0}},  {"-z", {-90, 0, 0}}};
  const auto turn = kTurns.find(axis.Text());
  if (turn == kTurns.end()) axis.Fail("an axis is x, y or z, perhaps with a minus sign");
  const Quat rotation = FromEuler(turn->second);
  for (Vec3& point : shape.points) point = rotation * point;
}

}  // namespace

bool IsShapeKey(std::string_view key) { return kMakers.contains(key); }

Shape MakeShape(const Data& entry, const Data& value) {
  // `at` throws for a key that is not in the table, so IsShapeKey has to hold for it. Taper and
  // base both work along y and therefore come before Aim tips the shape over.
  Shape shape = kMakers.at(value.key)(entry, value);
  if (entry["taper"]) Taper(shape, Read<Vec2>(entry["taper"]));
  if (Read(entry["base"], false)) {
    // Measured after the taper. A box of height 2 moves from -1 to 1 up to 0 to 2.
    const float bottom = shape.Extent().min.y;
    for (Vec3& point : shape.points) point.y -= bottom;
  }
  // Extrude has applied the axis itself, and a second turn would tip it away again.
  if (entry["axis"] && value.key != "extrude") Aim(shape, entry["axis"]);
  return shape;
}

}  // namespace engine
