#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/vertex.h"

namespace engine {

/// How a run of a draw list's triangles is drawn. They are two-sided and write no depth.
struct DrawStyle {
  /// Multiplies the vertex colours; none is white.
  Asset<Texture> texture;
  Blend blend = Blend::Alpha;
  /// Whether solid things in front hide the triangles.
  bool depthTest = true;
  /// In pixels from the lower left corner, as `Camera::WorldToScreen` gives them.
  std::optional<Rect> scissor;
  /// Replaces the plain shader by one that extends "Sprite", and gets `texture` as its main texture.
  Asset<Material> material;
  /// Reads a texture that has smaller levels at its largest alone, for triangles drawn at least as large as its texels,
  /// where a sampler would read no other: a rasteriser then need not choose a level for each pixel.
  bool largestLevel = false;

  bool operator==(const DrawStyle&) const = default;
};

/// Textured, coloured triangles in drawing order. Neighbours of one style cost one draw. It may be kept across frames.
class DrawList {
 public:
  struct Batch {
    DrawStyle style;
    uint32_t firstIndex = 0, indexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  void Clear();
  bool IsEmpty() const { return indices.empty(); }
  /// Holds for everything that is added after it.
  void SetStyle(const DrawStyle& style);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// The corners in order round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// `order` counts from the first of `corners`.
  void AddTriangles(std::span<const Vertex> corners, std::span<const uint32_t> order);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace engine
