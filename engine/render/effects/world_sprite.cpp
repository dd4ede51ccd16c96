/*
 * Draws a sprite as a flat picture in its object's plane, or turned to the camera. One rectangle,
 * in the object's units and placed by the pivot, serves both the bounds and the drawing. Each draw
 * builds its triangles in local space, cut or plain by their size on the screen, and passes them
 * on with the matrix that places them.
 */
#include "engine/render/effects/world_sprite.h"

#include "engine/render/effects/sprite_quads.h"
#include "engine/render/effects/viewpoint.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"

namespace engine {

namespace {

/// Whether the picture spans enough of the screen for the pixels that its cut leaves out to outweigh its extra
/// corners: a crosshair's ring and posts, some 80 and 110 pixels across, cost less cut.
bool IsDrawnLarge(const Viewpoint& view, const Mat4& toWorld, const Rect& area) {
  constexpr float kLeastPixels = 64;
  if (!view.eye || view.pixelsAUnitAway <= 0) return false;
  const float depth = glm::dot(Vec3(toWorld * Vec4(area.Center(), 0, 1)) - *view.eye, view.forward);
  const float across =
      std::min(glm::length(Vec3(toWorld[0])) * area.width, glm::length(Vec3(toWorld[1])) * area.height);
  // Both sides are multiplied by the depth, which spares a division. With 500 pixels a unit away,
  // a picture one unit across spans 100 pixels at depth 5 (500 >= 320) and is cut; at depth 10 it
  // spans 50 (500 < 640) and is not.
  return depth > 0 && across * view.pixelsAUnitAway >= kLeastPixels * depth;
}

}  // namespace

ENGINE_REGISTER(WorldSprite);

Rect WorldSprite::Area() const {
  constexpr float kDesignUnitsPerUnit = 100;
  if (!sprite) return {};
  // A sprite of 200 by 100 becomes 2 by 1 units; a pivot of 0.5, 0.5 then starts the area at -1,
  // -0.5.
  const Vec2 extent = size.value_or(sprite->size / kDesignUnitsPerUnit);
  return {-extent.x * sprite->pivot.x, -extent.y * sprite->pivot.y, extent.x, extent.y};
}

std::optional<Bounds> WorldSprite::LocalBounds() const {
  const Rect area = Area();
  if (!facesCamera) return Bounds{Vec3(area.Min(), 0), Vec3(area.Max(), 0)};
  const Vec3 reach(glm::length(area.Size()));
  return Bounds{-reach, reach};
}

void WorldSprite::Draw(Painter& painter) {
  if (!sprite) return;
  Mat4 toWorld = Object().LocalToWorld();
  const Viewpoint view = Viewpoint::Of(painter.ViewCamera());
  if (facesCamera) {
    // The view's axes are of unit length, so the object's scale is put back; the translation
    // column stays as it was.
    toWorld[0] = Vec4(view.right * Object().WorldScale().x, 0);
    toWorld[1] = Vec4(view.up * Object().WorldScale().y, 0);
  }
  const Rect area = Area();
  BeginSprites(triangles, sprite, additive, material, depthTest);
  (IsDrawnLarge(view, toWorld, area) ? AddSpriteCut : AddSprite)(triangles, sprite.Get(), Vec3(area.Center(), 0),
                                                                 kRight * (area.width / 2), kUp * (area.height / 2),
                                                                 colour * tint);
  painter.Draw(triangles, toWorld);
}

}  // namespace engine
