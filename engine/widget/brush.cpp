/*
 * Turns one graphic's shapes into world-space vertices in its canvas's draw list. The constructor
 * fixes the mask, placement, fade and greyness; a Use call then sets the style on the list, and
 * the Add calls after it append triangles. Vertex colours pass through Shade, while pictures are
 * greyed by a change of material.
 */
#include "engine/widget/brush.h"

#include "engine/render/painter.h"
#include "engine/widget/graphic.h"
#include "engine/widget/widget_walk.h"

namespace engine {
namespace {

const Asset<Material>& GreyMaterial() {
  static const Asset<Material> material = Material::Create("GraySprite");
  return material;
}

}  // namespace

Brush::Brush(DrawList& list, const Graphic& graphic, const WidgetState& state, bool depthTest)
    : list(list),
      style{.depthTest = depthTest, .scissor = state.mask},
      toWorld(graphic.Object().LocalToWorld()),
      alpha(state.alpha),
      grey(state.grey || graphic.grey),
      ownMaterial(graphic.material) {
  // Multiplied on the left, so the press acts on points already placed in the world.
  if (state.press) toWorld = *state.press * toWorld;
}

void Brush::UsePicture(Asset<Texture> texture, Blend blend) {
  // This comes before the choice of material, which depends on there being a texture: a grey
  // graphic without one keeps its own material, as Shade already greys its vertices.
  if (!texture && ownMaterial) texture = ownMaterial->GetTexture();
  style.material = grey && texture ? GreyMaterial() : ownMaterial;
  style.texture = std::move(texture);
  style.blend = blend;
  list.SetStyle(style);
}

void Brush::UseColour(Color colour) {
  if (ownMaterial) return UsePicture(nullptr);
  style.material = Painter::PlainMaterial();
  style.texture = nullptr;
  // Judged after the fade: an opaque colour under an alpha of 0.5 packs to about half of 255 and
  // so must blend.
  style.blend = Shade(colour).a < 255 ? Blend::Alpha : Blend::Opaque;
  list.SetStyle(style);
}

void Brush::UseStencil(Asset<Texture> texture, Asset<Material> material) {
  style.material = std::move(material);
  style.texture = std::move(texture);
  style.blend = Blend::Alpha;
  list.SetStyle(style);
}

void Brush::AddRect(const Rect& area, const Rect& uv, Color colour) {
  if (area.width <= 0 || area.height <= 0) return;
  const PackedColor shade = Shade(colour);
  const auto corner = [&](Vec2 fraction) {
    return Vertex{ToWorld(area.Min() + area.Size() * fraction), uv.Min() + uv.Size() * fraction, shade};
  };
  list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Brush::AddTriangle(const std::array<Vec2, 3>& points, const std::array<Vec2, 3>& uvs, Color colour) {
  const auto corner = [&](int index) { return Vertex{ToWorld(points[index]), uvs[index], Shade(colour)}; };
  list.AddTriangle(corner(0), corner(1), corner(2));
}

void Brush::AddTriangles(std::span<const Vec2> points, std::span<const Vec2> uvs, std::span<const uint32_t> order,
                         Color colour) {
  const PackedColor shade = Shade(colour);
  std::vector<Vertex> corners;
  corners.reserve(points.size());
  // `uvs` must be at least as long as `points`.
  for (size_t i = 0; i < points.size(); ++i) corners.push_back({ToWorld(points[i]), uvs[i], shade});
  list.AddTriangles(corners, order);
}

PackedColor Brush::Shade(Color colour) const {
  // The weights add up to 1, so white stays white, while pure red becomes 0.3 in each channel.
  if (grey) colour.r = colour.g = colour.b = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
  return colour.WithAlpha(colour.a * alpha);
}

}  // namespace engine
