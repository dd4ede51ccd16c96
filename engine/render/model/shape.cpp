/*
 * Builds a solid as a stack of equally long rings in one point array, with faces that hold indices
 * into it. Rings come first, then caps, and then the test of which way the closed surface faces.
 */
#include "engine/render/model/shape.h"

#include <utility>

namespace engine {

void Shape::AddRing(const std::vector<Vec3>& ring, const Data* colour) {
  const int first = static_cast<int>(points.size());
  ringSize = static_cast<int>(ring.size());
  points.insert(points.end(), ring.begin(), ring.end());
  if (first == 0) return;
  for (int i = 0; i < ringSize; ++i) {
    const int next = (i + 1) % ringSize;
    // With rings of 4, the last face that the second ring adds is {3, 0, 4, 7}: `next` wraps round
    // to close the band.
    faces.push_back({{first - ringSize + i, first - ringSize + next, first + next, first + i}, colour});
  }
}

void Shape::AddCaps() {
  Face start{{}, faces.front().colour}, end{{}, faces.back().colour};
  for (int i = 0; i < ringSize; ++i) {
    // One cap runs backwards and the other forwards, so that caps and bands are wound alike and
    // FaceOutwards can turn them together.
    start.corners.push_back(ringSize - 1 - i);
    end.corners.push_back(static_cast<int>(points.size()) - ringSize + i);
  }
  faces.insert(faces.end(), {start, end});
}

void Shape::FaceOutwards() {
  float volume = 0;
  // Sums six times the signed volume, which is negative when the normals point inwards.
  for (const Face& face : faces) volume += glm::dot(AreaNormal(face), points[face.corners[0]] - points[0]);
  if (volume >= 0) return;
  for (Face& face : faces) std::ranges::reverse(face.corners);
}

void Shape::Triangulate() {
  // The list is emptied first, so that the loop does not walk the triangles it appends.
  for (const Face& face : std::exchange(faces, {})) {
    for (size_t i = 2; i < face.corners.size(); ++i) {
      faces.push_back({{face.corners[0], face.corners[i - 1], face.corners[i]}, face.colour});
    }
  }
}

Vec3 Shape::AreaNormal(const Face& face) const {
  const Vec3 first = points[face.corners[0]];
  Vec3 sum;
  for (size_t i = 2; i < face.corners.size(); ++i) {
    sum += glm::cross(points[face.corners[i - 1]] - first, points[face.corners[i]] - first);
  }
  return sum;
}

Bounds Shape::Extent() const {
  Bounds extent{points.front(), points.front()};
  for (const Vec3& point : points) extent.Include(point);
  return extent;
}

}  // namespace engine
