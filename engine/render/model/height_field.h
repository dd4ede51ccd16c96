#pragma once

#include "engine/render/model/shape.h"

namespace engine {

/// Rolling ground on a grid of triangles, in its model's space. Places are (x, z).
class HeightField {
 public:
  /// From the value of a `terrain` shape.
  explicit HeightField(const Data& terrain);

  /// Exactly on the triangles; beyond the grid, the height of its edge.
  float HeightAt(Vec2 place) const;
  /// Faces steeper than the terrain's `steep` angle get its `cliff` colour.
  Shape ToShape(const Data& terrain) const;

 private:
  int IndexOf(int column, int row) const { return row * (cells.x + 1) + column; }

  Vec2 origin, cellSize;
  glm::ivec2 cells;
  std::vector<Vec3> points;
};

}  // namespace engine
