#include "engine/render/mesh.h"

#include <map>

#include "engine/asset/resources.h"
#include "engine/render/model/model_builder.h"
#include "engine/render/shadow_outline.h"

namespace engine {
namespace {

const ResourceKind kRegistered = ResourceKind::Of<Mesh>();

/// A smaller mesh is cheaper to draw whole than to cull in parts.
constexpr int kFewestTrianglesToSplit = 2000;
constexpr int kSectors = 48;
constexpr int kSprawlingSector = kSectors;

/// Fields are seen from near their origin through a narrow view, so scenery is cut up like a cake. Triangles that reach
/// across several slices, such as the ground, come last: they are then drawn only where nothing hides them.
int SectorOf(Vec3 a, Vec3 b, Vec3 c) {
  const auto sector = [](Vec3 point) {
    return std::min(kSectors - 1, static_cast<int>((std::atan2(point.x, point.z) / (2 * kPi) + 0.5f) * kSectors));
  };
  const auto [low, high] = std::minmax({sector(a), sector(b), sector(c)});
  return high - low > 2 ? kSprawlingSector : low;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Read(const Data& document) { return BuildModel(document); }

void Mesh::Finish() {
  const bool split = TriangleCount() >= kFewestTrianglesToSplit;
  std::map<std::pair<bool, int>, std::vector<uint32_t>> groups;
  const auto litAlike = [](const MeshVertex& a, const MeshVertex& b) {
    return a.normal == b.normal && a.color == b.color && a.glow == b.glow;
  };
  faceted = true;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    faceted = faceted && litAlike(a, b) && litAlike(a, c);
    const bool translucent = std::min({a.color.a, b.color.a, c.color.a}) < 255;
    auto& group = groups[{translucent, split ? SectorOf(a.position, b.position, c.position) : 0}];
    group.insert(group.end(), &indices[i], &indices[i] + 3);
  }

  indices.clear();
  sections.clear();
  bounds = {};
  for (const auto& [key, group] : groups) {
    const Vec3 first = vertices[group.front()].position;
    Section section{
        {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(group.size())}, {first, first}, key.first};
    for (const uint32_t index : group) section.bounds.Include(vertices[index].position);
    if (sections.empty()) bounds = section.bounds;
    bounds.Include(section.bounds.min);
    bounds.Include(section.bounds.max);
    indices.insert(indices.end(), group.begin(), group.end());
    sections.push_back(section);
  }
  gpu = nullptr;
  outline = nullptr;
}

const ShadowOutline& Mesh::Outline() const {
  if (!outline) outline = std::make_shared<const ShadowOutline>(*this);
  return *outline;
}

}  // namespace engine
