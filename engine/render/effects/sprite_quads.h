#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// Empties the list and readies it for quads of one sprite, or of plain colour when there is none.
void BeginSprites(DrawList& list, const Asset<Sprite>& sprite, bool additive, Asset<Material> material = nullptr,
                  bool depthTest = true);
/// From here on, whether the list's triangles read their texture at its largest level alone.
void ReadLargestLevel(DrawList& list, bool largest);
/// `right` and `up` lead from the middle to the edges.
void AddSprite(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour);
/// The band round the middle in which the sprite shows anything, or the triangles over its outline, whichever costs
/// less to draw. None when neither leaves out enough of the quad to pay for its extra corners, or the sprite makes no
/// claim. `sharp` for a picture read at its largest level alone, as its sharp claims say. Worked out once a sprite.
const std::optional<SpriteBand>& BandOf(const Sprite* sprite, bool sharp = false);

/// Whether the sprite's outer part is of one opaque colour, which is cheaper drawn as shapes of that colour.
bool HasSolidPart(const Sprite& sprite);
/// For a sprite that has one: the band between its clear middle and its solid part, and that part, between the band
/// and the edges of the quad. The two meet without a gap.
std::pair<SpriteBand, SpriteBand> SplitAtSolid(const Sprite& sprite);

/// A round picture of plain colour whose opacity runs from its middle to its rim as `stops` say, each a distance from
/// the middle in halves of the quad and the opacity there, straight between them: rings of triangles whose corners
/// carry the stops, which read no texture. Nothing lies beyond the last stop.
void AddRoundGradient(DrawList& list, std::span<const Vec2> stops, Vec3 middle, Vec3 right, Vec3 up, Color colour);

/// The same picture, but covering only its band or outline, when that leaves out enough to pay for the extra corners.
/// For sprites drawn large, where every pixel costs.
void AddSpriteShape(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour,
                    bool sharp = false);

/// The share of its quad that a band covers.
float ShareOfQuad(const SpriteBand& band);
/// Whether a sparse picture's parts cover less of its quad than the band, when it has any.
bool PartsCoverLess(const Sprite& sprite, const std::optional<SpriteBand>& band);
/// The same as `AddSpriteShape`, or else only the rectangles outside which a sparse picture shows nothing, whichever
/// covers less.
void AddSpriteCut(DrawList& list, const Sprite* sprite, Vec3 middle, Vec3 right, Vec3 up, Color colour);

}  // namespace engine
