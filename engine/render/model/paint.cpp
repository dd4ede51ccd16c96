/*
 * Settles how a shape looks and writes its faces into the mesh. `With` derives an entry's paint
 * from the one handed down, leaving that one unchanged for its siblings, and `Apply` turns each
 * face into vertices and triangles. Faces share no vertices, so each can have its own normal,
 * colour and mottling.
 */
#include "engine/render/model/paint.h"

#include "engine/asset/fields.h"
#include "engine/base/random.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Without those that repeat their neighbour, as at the tip of a cone.
std::vector<int> DistinctCorners(const Shape& shape, const Shape::Face& face) {
  std::vector<int> corners;
  for (size_t i = 0; i < face.corners.size(); ++i) {
    const int corner = face.corners[i], next = face.corners[(i + 1) % face.corners.size()];
    // Of a run of equal points the last is kept: A, A, B, C leaves the triangle A, B, C.
    if (shape.points[corner] != shape.points[next]) corners.push_back(corner);
  }
  return corners;
}

/// The mean of the faces that meet at a point, leaving out those across a crease.
Vec3 SmoothNormal(const Shape& shape, const std::vector<Vec3>& normals, Vec3 point, Vec3 own) {
  // Faces more than about 63 degrees apart count as divided by a crease.
  constexpr float kCreaseCosine = 0.45f;
  Vec3 sum;
  for (size_t i = 0; i < normals.size(); ++i) {
    if (glm::dot(normals[i], own) < kCreaseCosine) continue;
    const auto touches = [&](int corner) { return shape.points[corner] == point; };
    // Compares positions, not indices, so faces also blend where their points are separate but
    // coincide.
    if (std::ranges::any_of(shape.faces[i].corners, touches)) sum += normals[i];
  }
  return glm::normalize(sum);
}

}  // namespace

Color Paint::Resolve(const Data& written) const {
  const auto replaced = written.IsScalar() ? recolour.find(written.Text()) : recolour.end();
  return replaced == recolour.end() ? Read<Color>(written) : replaced->second;
}

Paint Paint::With(const Data& entry, size_t copy, RandomGenerator& random) const {
  Paint paint = *this;
  if (entry["colour"]) paint.colour = Resolve(entry["colour"]);
  // `colours` wins over `colour` and starts again when used up: with three colours, copy 4 gets
  // the second.
  if (const auto& cycle = entry["colours"].Items(); !cycle.empty()) paint.colour = Resolve(cycle[copy % cycle.size()]);
  if (entry["fade"]) paint.fade = Resolve(entry["fade"]);
  // Resolved with the inherited swaps, so they chain: if a parent turns green to blue, an entry
  // that turns red to green gets blue for red. The entry's own `colour` is not affected by its own
  // swaps.
  for (const Data& swap : entry["recolour"].Entries()) paint.recolour[swap.key] = Resolve(swap);
  const float vary = Read(entry["vary"], 0.0f);
  // Shades multiply on the way down: 0.5 inside 0.8 gives 0.4.
  paint.shade *= Read(entry["shade"], 1.0f) * (1 + random.Range(-vary, vary));
  ReadInto(paint.mottle, entry["mottle"]);
  ReadInto(paint.glow, entry["glow"]);
  ReadInto(paint.smooth, entry["smooth"]);
  ReadInto(paint.shadow, entry["shadow"]);
  return paint;
}

void Paint::Apply(const Shape& shape, Mesh& mesh, RandomGenerator& random) const {
  const Bounds extent = shape.Extent();
  std::vector<Vec3> normals;
  for (const Shape::Face& face : shape.faces) {
    const Vec3 normal = shape.AreaNormal(face);
    // A face without area keeps its zero normal, so that `normals` and `faces` match index by
    // index. It is skipped below.
    normals.push_back(glm::length(normal) > 0 ? glm::normalize(normal) : normal);
  }

  const auto firstOfShape = static_cast<uint32_t>(mesh.vertices.size());
  for (size_t i = 0; i < shape.faces.size(); ++i) {
    const Shape::Face& face = shape.faces[i];
    const std::vector<int> corners = DistinctCorners(shape, face);
    if (corners.size() < 3 || glm::length(normals[i]) == 0) continue;
    const Color bottom = face.colour ? Resolve(*face.colour) : colour;
    // A face with its own colour, such as a cliff, does not fade.
    const Color top = face.colour ? bottom : fade.value_or(bottom);
    const float light = shade * (1 + random.Range(-mottle, mottle));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const int corner : corners) {
      const Vec3 point = shape.points[corner];
      const Color color = Lerp(bottom, top, InverseLerp(extent.min.y, extent.max.y, point.y));
      mesh.vertices.push_back({point, smooth ? SmoothNormal(shape, normals, point, normals[i]) : normals[i],
                               color * Color{light, light, light}, glow});
    }
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3).
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
      mesh.indices.insert(mesh.indices.end(), {first, first + corner - 1, first + corner});
    }
  }
  // The range stays right after `Mesh::Finish`, which reorders indices but not vertices.
  if (shadow) mesh.shadowCasters.push_back({firstOfShape, static_cast<uint32_t>(mesh.vertices.size()) - firstOfShape});
}

}  // namespace engine
