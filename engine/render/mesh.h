#pragma once

#include <vector>

#include "engine/asset/resource.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/vertex.h"

namespace engine {

class HeightField;
class ShadowOutline;

/// Coloured triangles, usually built from the shapes of a model (see content/README.md). A triangle's front is the side
/// from which its corners run clockwise.
class Mesh : public Resource {
 public:
  static constexpr std::string_view kKind = "model";
  /// From a list of shapes, one shape, or a document with `shapes`.
  static std::shared_ptr<Mesh> Read(const Data& document);

  /// A run of `indices` or of `vertices`.
  struct Range {
    uint32_t first = 0, count = 0;
  };
  /// Triangles that lie close together and are culled as one.
  struct Section {
    Range indices;
    Bounds bounds;
    bool translucent = false;
  };

  /// Call after filling or changing `vertices` and `indices`. It reorders the triangles.
  void Finish();
  const Bounds& LocalBounds() const { return bounds; }
  /// Whether the corners of each triangle share their normal, colour and glow, so that it is lit as one.
  bool Faceted() const { return faceted; }
  const std::vector<Section>& Sections() const { return sections; }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// Made when first asked for, and again after `Finish`.
  const ShadowOutline& Outline() const;

  std::vector<MeshVertex> vertices;
  /// Three for each triangle.
  std::vector<uint32_t> indices;
  /// The vertices of each shape whose shadow lies on the model's own ground.
  std::vector<Range> shadowCasters;
  /// Null for a model without terrain.
  std::shared_ptr<const HeightField> terrain;
  mutable GpuHandle gpu;

 private:
  Bounds bounds;
  bool faceted = false;
  std::vector<Section> sections;
  mutable std::shared_ptr<const ShadowOutline> outline;
};

}  // namespace engine
