#include "engine/render/effects/sprite_quads.h"

#include "engine/render/sprite.h"

namespace engine {

void BeginSprites(DrawList& list, const Asset<Sprite>& sprite, bool additive, Asset<Material> material,
                  bool depthTest) {
  list.Clear();
  list.SetStyle({.texture = sprite ? sprite->GetTexture() : nullptr,
                 .blend = additive ? Blend::Additive : Blend::Alpha,
                 .depthTest = depthTest,
                 .material = std::move(material)});
}

void AddSprite(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour) {
  const auto corner = [&](float x, float y) {
    return Vertex{middle + right * (2 * x - 1) + up * (2 * y - 1), sprite ? sprite->UvAt({x, y}) : Vec2(), colour};
  };
  list.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

}  // namespace engine
