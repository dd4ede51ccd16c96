#pragma once

#include <array>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/math.h"

namespace engine {

class Texture;

/// The part of a sprite's quad in which it shows anything: corners from its middle in halves of the quad, and the
/// triangles between them. Empty for a sprite that shows nothing.
struct SpriteBand {
  std::vector<Vec2> corners;
  std::vector<uint32_t> order;
};

/// What drawing makes of a picture's claims, worked out once and kept. A copy starts without it, as its claims may be
/// changed before it is drawn.
struct KeptBands {
  KeptBands() = default;
  KeptBands(const KeptBands& /*other*/) {}
  KeptBands(KeptBands&& /*other*/) noexcept {}
  KeptBands& operator=(const KeptBands& /*other*/) {
    ways = {};
    return *this;
  }
  KeptBands& operator=(KeptBands&& /*other*/) noexcept {
    ways = {};
    return *this;
  }
  ~KeptBands() = default;

  /// The band or outline to draw, read at any level and at its largest alone; none where the quad is cheaper.
  std::array<std::optional<std::optional<SpriteBand>>, 2> ways;
};

/// A picture for widgets, particles and the world: part of a texture, with a size in design units.
/// Every drawing under content/sprites/ is one, under its own name. A document gives a drawing another path
/// (`picture: coin`), or takes a picture of a model (`template: Guns/Rifle`).
class Sprite : public Resource {
 public:
  static constexpr std::string_view kKind = "sprite";
  static std::shared_ptr<Sprite> Read(const Data& document);
  /// The whole of a texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 size);

  /// Loaded or drawn on first use, so ask only in order to draw.
  const std::shared_ptr<Texture>& GetTexture() const;
  /// Starts drawing a picture that is drawn rather than read, such as a model's portrait, on another thread, so that
  /// the frame that first shows it waits less. Pictures on pages are left to their pages.
  void PrepareTexture() const;
  /// The texture coordinates of a point of the picture, from (0, 0) at its lower left to (1, 1).
  Vec2 UvAt(Vec2 fraction) const { return uv.Min() + uv.Size() * fraction; }
  bool IsSliced() const { return border != Vec4(0); }

  /// From the lower left corner. The height is negative, since the rows of a texture run from the top.
  Rect uv{0, 1, 1, -1};
  Vec2 size;
  /// The margins that keep their size when the picture is stretched: left, bottom, right, top, in design units.
  Vec4 border;
  Vec2 pivot{0.5f, 0.5f};
  /// How near to and how far from its middle the picture shows anything, in halves of its width and height. Outside
  /// that band it is wholly transparent, whatever the size at which it is drawn. The default claims nothing.
  Vec2 reach{0, 2};
  /// For a sparse picture, such as a reticle's lines: rectangles, in fractions of it from its lower left corner,
  /// outside which it is wholly transparent. Empty when it claims none.
  std::vector<Rect> parts;
  /// Where each of `parts` lies on the page, for a picture whose page holds its parts alone: it is drawn as them only.
  /// Empty when the page holds it whole.
  std::vector<Rect> partUvs;
  /// For a picture whose shape is ragged or pointed: corners, in halves of it from its middle, of a polygon that a fan
  /// from the middle covers and outside which it is wholly transparent, like `reach`. Empty when it claims none.
  std::vector<Vec2> outline;
  /// Triangles that cover the outline's polygon, three of its corners each, with shorter edges between them than the
  /// spokes of the fan from the middle. Empty for the fan.
  std::vector<uint32_t> cover;
  /// The same claims for the picture read at its largest level alone from a page halved at most once, or worked out
  /// by a shader that softens its edges no more than that reading does: smooth sampling then blends each texel into
  /// fewer of its neighbours, so a soft or thin picture drawn large shows in less of its quad.
  struct Shape {
    Vec2 reach{0, 2};
    std::vector<Vec2> outline;
    std::vector<uint32_t> cover;
  };
  Shape sharp;
  /// For a picture whose outer part is opaque and of one colour, such as a scope's tube round its lens: how far from
  /// its middle, in halves of its width and height, that part begins, and its colour. The default claims none.
  float solidFrom = 2;
  Color solidColour = kWhite;
  std::function<std::shared_ptr<Texture>()> makeTexture;
  /// Does the work of `makeTexture` on another thread, for a picture that can be made there.
  std::function<std::future<std::shared_ptr<Texture>>()> startTexture;
  /// Kept by the drawing of the claims above, which stay as they were read.
  mutable KeptBands bands;

 private:
  mutable std::shared_ptr<Texture> texture;
  mutable std::shared_future<std::shared_ptr<Texture>> making;
};

/// Gives sprites by the names that code and tables use for them.
class Atlas : public Resource {
 public:
  static constexpr std::string_view kKind = "atlas";
  static std::shared_ptr<Atlas> Read(const Data& document);

  /// The one listed under `sprites`, else the one at "<the atlas's path>/<name>", else the drawing of that name.
  /// Empty when there is none.
  Asset<Sprite> GetSprite(std::string_view spriteName) const;

 private:
  std::map<std::string, Asset<Sprite>, std::less<>> sprites;
};

}  // namespace engine
