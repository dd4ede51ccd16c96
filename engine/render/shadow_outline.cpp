#include "engine/render/shadow_outline.h"

#include <map>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace engine {

ShadowOutline::ShadowOutline(const Mesh& mesh) {
  // A flat-shaded mesh repeats each corner for every face that meets there: the same place is one corner here.
  std::map<std::tuple<float, float, float>, uint32_t> cornerAt;
  std::vector<uint32_t> cornerOf(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec3 place = mesh.vertices[i].position;
    const auto [found, added] = cornerAt.try_emplace({place.x, place.y, place.z}, corners.size());
    if (added) corners.push_back(place);
    cornerOf[i] = found->second;
  }
  for (const Vec3& corner : corners) middle += corner / static_cast<float>(corners.size());

  std::unordered_map<uint64_t, uint32_t> edgeBetween;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::array triangle{cornerOf[mesh.indices[i]], cornerOf[mesh.indices[i + 1]], cornerOf[mesh.indices[i + 2]]};
    const Vec3 a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
    fronts.push_back(glm::cross(b - a, c - a));
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t from = triangle[k], to = triangle[(k + 1) % 3];
      const auto [low, high] = std::minmax(from, to);
      const auto [found, added] =
          edgeBetween.try_emplace(static_cast<uint64_t>(low) << 32 | high, static_cast<uint32_t>(edges.size()));
      if (added) edges.emplace_back(low, high);
      edgeOf.push_back(found->second);
      turnOf.push_back(from == low ? 1 : -1);
    }
  }
}

void ShadowOutline::AddFan(Vec3 light, bool mirrored, DrawList& fan) const {
  // Kept from call to call, since every moving shadow of every frame makes a fan.
  thread_local std::vector<int> along;
  thread_local std::vector<uint32_t> fanCornerOf, order;
  thread_local std::vector<Vertex> fanCorners;
  // How many of the lit faces run along each edge from its lower corner, less those that run back: zero inside.
  along.assign(edges.size(), 0);
  for (size_t triangle = 0; triangle < fronts.size(); ++triangle) {
    if (glm::dot(fronts[triangle], light) >= 0) continue;
    for (size_t k = triangle * 3; k < triangle * 3 + 3; ++k) along[edgeOf[k]] += turnOf[k];
  }
  // The fan's corners: its middle first, then each corner of the outline once.
  fanCorners.assign(1, {middle, {}, {}});
  fanCornerOf.assign(corners.size(), 0);
  order.clear();
  const auto fanCorner = [&](uint32_t corner) {
    if (fanCornerOf[corner] == 0) {
      fanCornerOf[corner] = static_cast<uint32_t>(fanCorners.size());
      fanCorners.push_back({corners[corner], {}, {}});
    }
    return fanCornerOf[corner];
  };
  for (size_t edge = 0; edge < edges.size(); ++edge) {
    if (along[edge] == 0) continue;
    const uint32_t low = fanCorner(edges[edge].first), high = fanCorner(edges[edge].second);
    const bool fromLow = (along[edge] > 0) != mirrored;
    for (int times = std::abs(along[edge]); times > 0; --times) {
      order.insert(order.end(), {0, fromLow ? low : high, fromLow ? high : low});
    }
  }
  if (!order.empty()) fan.AddTriangles(fanCorners, order);
}

}  // namespace engine
