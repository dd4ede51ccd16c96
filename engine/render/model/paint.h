#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/model/shape.h"

namespace engine {

class Mesh;
class RandomGenerator;

/// How shapes are finished. A group or a used model hands its paint down to the shapes in it.
struct Paint {
  /// With what the entry says of its copy number `copy`.
  Paint With(const Data& entry, size_t copy, RandomGenerator& random) const;
  /// Adds the faces of a placed shape to the mesh.
  void Apply(const Shape& shape, Mesh& mesh, RandomGenerator& random) const;

  Color colour;
  /// The colour at a shape's top.
  std::optional<Color> fade;
  float shade = 1;
  float mottle = 0;
  float glow = 0;
  bool smooth = false;
  bool shadow = false;
  std::map<std::string, Color> recolour;

 private:
  Color Resolve(const Data& written) const;
};

}  // namespace engine
