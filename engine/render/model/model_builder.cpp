/*
 * Walks the entries of a model depth first, multiplying poses and handing paint down, and appends
 * each placed shape to one mesh. Entries are handled in the order written, and this matters twice.
 * Ground height is 0 until a terrain has been added, so whatever rests on a terrain must come
 * after it. All entries also draw from one random generator with a fixed seed, so adding or moving
 * an entry can change the variation of those after it.
 */
#include "engine/render/model/model_builder.h"

#include <set>

#include "engine/asset/fields.h"
#include "engine/asset/resources.h"
#include "engine/base/random.h"
#include "engine/render/mesh.h"
#include "engine/render/model/height_field.h"
#include "engine/render/model/paint.h"
#include "engine/render/model/placements.h"
#include "engine/render/model/shapes.h"

namespace engine {
namespace {

// Lists count as levels too, as do groups and used models. This limit is what ends a model that
// uses itself.
constexpr int kDeepestNesting = 32;

const std::set<std::string_view> kOptions = {
    "at",      "turn",  "scale", "repeat", "places", "scatter", "mirror", "settle", "colour",
    "colours", "fade",  "shade", "vary",   "mottle", "glow",    "smooth", "shadow", "recolour",
    "sides",   "bevel", "depth", "arc",    "axis",   "base",    "taper",  "rough",
};

/// The one key of an entry that says what it is.
const Data& SubjectOf(const Data& entry) {
  const Data* subject = nullptr;
  for (const Data& value : entry.Entries()) {
    if (kOptions.contains(value.key)) continue;
    const bool known = value.key == "shapes" || value.key == "use" || value.key == "terrain" || IsShapeKey(value.key);
    if (!known) value.Fail("no shape or option is called " + value.key);
    if (subject) value.Fail("one entry cannot be both " + subject->key + " and " + value.key);
    subject = &value;
  }
  if (!subject) entry.Fail("the entry names no shape");
  return *subject;
}

/// Points that coincide move together, so that the surface stays closed.
void Roughen(Shape& shape, float amount, RandomGenerator& random) {
  std::map<std::array<float, 3>, Vec3> shifts;
  for (Vec3& point : shape.points) {
    // The map is keyed by the position before the move, and the first shift drawn for a position
    // serves all points there.
    point += shifts.try_emplace({point.x, point.y, point.z}, random.InsideSphere() * amount).first->second;
  }
  // Moved corners need no longer lie in one plane.
  shape.Triangulate();
}

void Place(Shape& shape, const Mat4& pose) {
  for (Vec3& point : shape.points) point = Vec3(pose * Vec4(point, 1));
  // A negative determinant means the pose mirrors, which would turn faces inside out, so their
  // corners are reversed. Two mirrorings cancel out and need no reversal.
  if (glm::determinant(pose) >= 0) return;
  for (Shape::Face& face : shape.faces) std::ranges::reverse(face.corners);
}

class ModelBuilder {
 public:
  std::shared_ptr<Mesh> Build(const Data& model) {
    Add(model, Mat4(1), {}, 0);
    mesh->Finish();
    return mesh;
  }

 private:
  void Add(const Data& entry, const Mat4& parent, const Paint& inherited, int depth) {
    if (depth > kDeepestNesting) entry.Fail("the model contains itself");
    if (entry.IsList()) {
      for (const Data& item : entry.Items()) Add(item, parent, inherited, depth + 1);
      return;
    }
    const Data& subject = SubjectOf(entry);
    // Scattered copies settle unless the entry says otherwise.
    const bool settles = Read(entry["settle"], static_cast<bool>(entry["scatter"]));
    size_t copy = 0;
    for (const Mat4& placement : PlacementsOf(entry)) {
      Mat4 pose = parent * placement;
      // The ground is added to the height, so a settled copy at y = 2 stands 2 above it.
      if (settles) pose[3].y += GroundAt(pose[3]);
      const Paint paint = inherited.With(entry, copy++, random);
      if (subject.key == "shapes" || subject.key == "use") {
        Add(subject.key == "use" ? Used(subject) : subject, pose, paint, depth + 1);
      } else if (subject.key == "terrain") {
        AddTerrain(subject, pose, paint);
      } else {
        AddShape(entry, subject, pose, paint);
      }
    }
  }

  void AddShape(const Data& entry, const Data& subject, const Mat4& pose, const Paint& paint) {
    // An entry is visited once for each placement of it or of a group around it, but its shape is
    // made once. The key is the entry's address, so entries must not move during the build.
    auto [made, isNew] = shapes.try_emplace(&entry);
    if (isNew) made->second = MakeShape(entry, subject);
    // A copy, so that roughening and placing leave the stored shape as made.
    Shape shape = made->second;
    if (entry["rough"]) Roughen(shape, entry["rough"].Float(), random);
    Place(shape, pose);
    if (subject.key == "road" || subject.key == "patch") {
      // Raised point by point, so that it follows the ground instead of standing level on it.
      for (Vec3& point : shape.points) point.y += GroundAt(point);
    }
    paint.Apply(shape, *mesh, random);
  }

  void AddTerrain(const Data& terrain, const Mat4& pose, const Paint& paint) {
    if (pose != Mat4(1)) terrain.Fail("a terrain is placed by its `area` alone");
    const auto field = std::make_shared<HeightField>(terrain);
    // The first terrain alone serves as ground; later ones are still drawn.
    if (!mesh->terrain) mesh->terrain = field;
    paint.Apply(field->ToShape(terrain), *mesh, random);
  }

  float GroundAt(Vec3 point) const { return mesh->terrain ? mesh->terrain->HeightAt({point.x, point.z}) : 0; }

  // The reference stays good while more documents are added, because a `std::map` does not move
  // its elements. `shapes` relies on this for its keys.
  const Data& Used(const Data& path) {
    auto [used, isNew] = documents.try_emplace(path.Text());
    if (!isNew) return used->second;
    detail::RequireResource(path, Mesh::kKind);
    used->second = Resources::Document(Mesh::kKind, path.Text());
    // Neither key is an option, so `SubjectOf` would refuse it or take it for a shape.
    std::erase_if(used->second.children, [](const Data& value) { return value.key == "path" || value.key == "kind"; });
    return used->second;
  }

  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  RandomGenerator random{1};
  std::map<std::string, Data> documents;
  std::map<const Data*, Shape> shapes;
};

}  // namespace

std::shared_ptr<Mesh> BuildModel(const Data& model) { return ModelBuilder().Build(model); }

}  // namespace engine
