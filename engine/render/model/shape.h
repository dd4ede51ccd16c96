#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Data;

/// The points and faces of one shape, before it is placed and coloured.
struct Shape {
  /// A convex polygon whose corners run clockwise as seen from outside.
  struct Face {
    std::vector<int> corners;
    /// As written in content; null for the colour of the whole shape.
    const Data* colour = nullptr;
  };

  /// Adds points, and the band of faces between them and the previous ring of as many.
  void AddRing(const std::vector<Vec3>& ring, const Data* colour = nullptr);
  /// Closes the first and the last ring, which must be convex.
  void AddCaps();
  /// Turns a closed shape right side out.
  void FaceOutwards();
  void Triangulate();
  /// As long as twice the face's area.
  Vec3 AreaNormal(const Face& face) const;
  Bounds Extent() const;

  std::vector<Vec3> points;
  std::vector<Face> faces;
  int ringSize = 0;
};

}  // namespace engine
