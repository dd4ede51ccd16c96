/*
 * Gathers triangles as shared vertex and index arrays, cut into batches of one style. Each batch
 * begins at the index where the one before it ends, and new triangles lengthen the last batch.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void DrawList::SetStyle(const DrawStyle& style) {
  // A style under which nothing was added is dropped first, so going from A to B and back to A
  // without drawing in B continues the first batch of A.
  if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
  if (batches.empty() || batches.back().style != style)
    batches.push_back({style, static_cast<uint32_t>(indices.size())});
}

void DrawList::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  static constexpr uint32_t kOrder[] = {0, 1, 2};
  AddTriangles(std::array{a, b, c}, kOrder);
}

void DrawList::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  static constexpr uint32_t kOrder[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(std::array{a, b, c, d}, kOrder);
}

void DrawList::AddTriangles(std::span<const Vertex> corners, std::span<const uint32_t> order) {
  if (batches.empty()) batches.emplace_back();
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (const uint32_t index : order) indices.push_back(first + index);
  batches.back().indexCount += order.size();
}

}  // namespace engine
