#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Graphic;
struct WidgetState;

/// Adds one graphic's shapes to its canvas's triangles, placed, masked, faded and greyed as its ancestors ask.
class Brush {
 public:
  Brush(DrawList& list, const Graphic& graphic, const WidgetState& state, bool depthTest);

  /// What the next shapes are filled with; no texture is white.
  void UsePicture(Asset<Texture> texture, Blend blend = Blend::Alpha);
  /// Shapes of one colour with no picture: they read no texel, and where the colour hides what lies beneath, they
  /// replace it without blending; a faded one blends as the white texel would.
  void UseColour(Color colour);
  /// A shape texture whose material needs no help in being grey.
  void UseStencil(Asset<Texture> texture, Asset<Material> material);

  /// `uv` starts at the coordinates of the lower left corner.
  void AddRect(const Rect& area, const Rect& uv, Color colour);
  void AddTriangle(const std::array<Vec2, 3>& points, const std::array<Vec2, 3>& uvs, Color colour);
  /// Triangles that share corners: `order` gives each one's three, as indices into `points` and `uvs`.
  void AddTriangles(std::span<const Vec2> points, std::span<const Vec2> uvs, std::span<const uint32_t> order,
                    Color colour);

 private:
  PackedColor Shade(Color colour) const;
  Vec3 ToWorld(Vec2 point) const { return toWorld[0] * point.x + toWorld[1] * point.y + toWorld[3]; }

  DrawList& list;
  DrawStyle style;
  Mat4 toWorld;
  float alpha;
  bool grey;
  Asset<Material> ownMaterial;
};

}  // namespace engine
