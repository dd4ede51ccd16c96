#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Sprite;

/// Empties the list and readies it for quads of one sprite, or of plain colour when there is none.
void BeginSprites(DrawList& list, const Asset<Sprite>& sprite, bool additive, Asset<Material> material = nullptr,
                  bool depthTest = true);
/// `right` and `up` lead from the middle to the edges.
void AddSprite(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour);
/// The same picture, but covering only the band of the quad in which the sprite shows anything, when that leaves out
/// enough to pay for the extra corners. For sprites drawn large, where every pixel costs.
void AddSpriteShape(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour);

}  // namespace engine
