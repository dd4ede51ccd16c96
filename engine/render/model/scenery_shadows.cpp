/*
 * Projects the vertices of each caster range along the light onto the mesh's own terrain, or onto
 * height 0 without one, and turns the convex hull of where they land into a fan of triangles.
 */
#include "engine/render/model/scenery_shadows.h"

#include "engine/render/mesh.h"
#include "engine/render/model/height_field.h"
#include "engine/render/model/outline.h"

namespace engine {

std::shared_ptr<Mesh> BuildSceneryShadows(const Mesh& scenery, Vec3 light) {
  constexpr float kLowestSun = 0.1f;
  // A flat polygon cuts into uneven ground unless it floats a little.
  constexpr float kLiftOverTerrain = 0.08f;
  const auto groundAt = [&](Vec2 place) { return scenery.terrain ? scenery.terrain->HeightAt(place) : 0.0f; };
  // Sideways travel per unit of height: light (1, -2, 0) gives 0.5 along x, so a vertex 4 above
  // its ground lands 2 away. The floor keeps a level or rising light from dividing by zero or
  // throwing shadows backwards.
  const Vec2 slant = Vec2(light.x, light.z) / std::max(-light.y, kLowestSun);

  auto shadows = std::make_shared<Mesh>();
  for (const Mesh::Range& caster : scenery.shadowCasters) {
    std::vector<Vec2> fallen;
    for (const MeshVertex& vertex : std::span(scenery.vertices).subspan(caster.first, caster.count)) {
      const Vec2 place(vertex.position.x, vertex.position.z);
      fallen.push_back(place + slant * std::max(0.0f, vertex.position.y - groundAt(place)));
    }
    const Outline hull = ConvexHull(std::move(fallen));
    const auto first = static_cast<uint32_t>(shadows->vertices.size());
    for (const Vec2& place : hull) {
      const float ground = groundAt(place);
      shadows->vertices.push_back({{place.x, ground == 0 ? 0 : ground + kLiftOverTerrain, place.y}, kUp});
    }
    for (uint32_t corner = 2; corner < hull.size(); ++corner) {
      shadows->indices.insert(shadows->indices.end(), {first, first + corner, first + corner - 1});
    }
  }
  shadows->Finish();
  return shadows;
}

}  // namespace engine
