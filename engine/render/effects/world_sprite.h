#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// An unlit picture in its object's xy plane, with the sprite's pivot at the origin.
class WorldSprite : public Renderer {
 public:
  std::optional<Bounds> LocalBounds() const override;
  void Draw(Painter& painter) override;

  Asset<Sprite> sprite;
  Color colour;
  /// In the object's units. Unless it is set, 100 design units make one.
  std::optional<Vec2> size;
  /// Turns to the camera, whatever the object's rotation.
  bool facesCamera = false;
  bool additive = false;
  /// When false, it shows through solid things.
  bool depthTest = true;

 private:
  ENGINE_COMPONENT(WorldSprite, sprite, colour, size, facesCamera, additive, depthTest);

  Rect Area() const;

  DrawList triangles;
};

}  // namespace engine
