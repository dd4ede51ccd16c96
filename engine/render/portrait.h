#pragma once

#include <future>
#include <optional>

#include "engine/asset/fields.h"

namespace engine {

class Mesh;
class ObjectTemplate;
class Texture;

/// An icon made from a model: lit, outlined and fitted to its size, on a clear ground.
///
/// It is rasterised in memory, because it is first asked for in the middle of a frame that the device is drawing, and
/// because the template's components must not run for it.
struct Portrait {
  /// From a sprite's document, whose `template` or `model` is the subject.
  static Portrait Read(const Data& document);

  std::shared_ptr<Texture> Draw() const;
  /// The same, with only the gathering of the subject's triangles done here.
  std::future<std::shared_ptr<Texture>> DrawInBackground() const;

  Asset<ObjectTemplate> subject;
  Asset<Mesh> model;
  /// The descendant of the template to show alone.
  std::string child;
  /// In design units.
  Vec2 size{256, 128};
  /// The subject is turned about y, then x, then z, and seen from -z. The default shows its front pointing right.
  Vec3 turn{0, 90, 0};
  float outline = 3;
  Color outlineColour = Color::FromHex(0x1d2b4a);
  /// Paints the subject in this one colour.
  std::optional<Color> silhouette;
};

}  // namespace engine
