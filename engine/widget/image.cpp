#include "engine/widget/image.h"

#include "engine/render/effects/sprite_quads.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/brush.h"
#include "engine/widget/widget_walk.h"

namespace engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

/// A part of a rectangle, given in fractions of it.
Rect PartOf(const Rect& whole, const Rect& part) {
  return {whole.x + whole.width * part.x, whole.y + whole.height * part.y, whole.width * part.width,
          whole.height * part.height};
}

Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

Rect UncoveredPart(Fill fill, float amount) {
  switch (fill) {
    case Fill::FromLeft: return {0, 0, amount, 1};
    case Fill::FromRight: return {1 - amount, 0, amount, 1};
    case Fill::FromBottom: return {0, 0, 1, amount};
    case Fill::FromTop: return {0, 1 - amount, 1, amount};
    default: return kWhole;
  }
}

Rect FittedInto(const Rect& area, Vec2 size) {
  const Vec2 ratio = area.Size() / size;
  const Vec2 half = size * std::min(ratio.x, ratio.y) * 0.5f;
  return Between(area.Center() - half, area.Center() + half);
}

/// The share of a rectangle next to one of its sides across an axis. The side's own corners stay where they were.
Rect ShownSide(const Rect& rect, int axis, bool lowSide, float share) {
  Vec2 min = rect.Min(), max = rect.Min() + rect.Size();
  if (lowSide) {
    max[axis] = min[axis] + (max[axis] - min[axis]) * share;
  } else {
    min[axis] = max[axis] - (max[axis] - min[axis]) * share;
  }
  return Between(min, max);
}

void PaintSliced(Brush& brush, const Rect& area, const Sprite& sprite, float borderScale, Color colour) {
  const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // Borders that do not fit shrink on both axes alike, so that round corners stay round.
  float scale = borderScale;
  for (int axis = 0; axis < 2; ++axis) {
    if (low[axis] + high[axis] > 0) scale = std::min(scale, area.Size()[axis] / (low[axis] + high[axis]));
  }
  const Vec2 points[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
  const Vec2 uvs[] = {sprite.UvAt(Vec2(0)), sprite.UvAt(low / sprite.size), sprite.UvAt(1.0f - high / sprite.size),
                      sprite.UvAt(Vec2(1))};
  // A frame's middle, stretched over most of its area, often shows nothing: it then costs every pixel for nothing.
  const Vec2 middleReach =
      glm::max(glm::abs(1.0f - 2.0f * low / sprite.size), glm::abs(1.0f - 2.0f * high / sprite.size));
  const bool hollow = sprite.reach.x >= glm::length(middleReach);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      const auto cell = [&](const Vec2* lines) {
        return Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
      };
      Rect place = cell(points), uv = cell(uvs);
      if ((row == 1) != (column == 1)) {
        // Of a frame's edge, the inner part of the border is often as clear as its middle: only the outer part shows.
        const int across = row == 1 ? 0 : 1;
        const bool lowSide = (across == 0 ? column : row) == 0;
        const float depth = 2 * (lowSide ? low : high)[across] / sprite.size[across];
        const float along = middleReach[1 - across];
        const float clear = sprite.reach.x > along ? std::sqrt(sprite.reach.x * sprite.reach.x - along * along) : 0;
        const float shown = std::min(1.0f, (1 - clear) / depth);
        if (shown <= 0) continue;
        place = ShownSide(place, across, lowSide, shown);
        uv = ShownSide(uv, across, lowSide, shown);
      }
      brush.AddRect(place, uv, colour);
    }
  }
}

void PaintTiled(Brush& brush, const Rect& area, const Rect& shown, const Sprite& sprite, Vec2 tileSize, Color colour) {
  if (tileSize.x < 1 || tileSize.y < 1) return;
  const glm::ivec2 count = glm::ceil(area.Size() / tileSize);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = area.Min() + Vec2(column, row) * tileSize;
      const Rect tile = Overlap(Between(corner, corner + tileSize), shown);
      const Rect part = Between((tile.Min() - corner) / tileSize, (tile.Max() - corner) / tileSize);
      brush.AddRect(tile, PartOf(sprite.uv, part), colour);
    }
  }
}

/// Where a line from the middle of the unit square, at an angle clockwise from the top, leaves it.
Vec2 EdgePoint(float degrees) {
  const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void PaintSector(Brush& brush, const Rect& area, const Rect& uv, float from, float to, Color colour) {
  constexpr float kFirstCorner = 45, kBetweenCorners = 90;
  const auto within = [](const Rect& rect, Vec2 fraction) { return rect.Min() + rect.Size() * fraction; };
  float corner = kFirstCorner + kBetweenCorners * std::floor((from - kFirstCorner) / kBetweenCorners);
  while (from < to) {
    corner += kBetweenCorners;
    const float next = std::min(corner, to);
    const Vec2 a = EdgePoint(from), b = EdgePoint(next);
    brush.AddTriangle({area.Center(), within(area, a), within(area, b)}, {uv.Center(), within(uv, a), within(uv, b)},
                      colour);
    from = next;
  }
}

/// A picture whose page holds only its parts, as much of each as `shown` (a fraction of it) covers.
void PaintCutParts(Brush& brush, const Rect& area, const Rect& shown, const Sprite& sprite, Color colour) {
  for (size_t i = 0; i < sprite.parts.size(); ++i) {
    const Rect& part = sprite.parts[i];
    const Rect kept = Overlap(part, shown);
    if (kept.width <= 0 || kept.height <= 0) continue;
    const Rect within = Between((kept.Min() - part.Min()) / part.Size(), (kept.Max() - part.Min()) / part.Size());
    brush.AddRect(PartOf(area, kept), PartOf(sprite.partUvs[i], within), colour);
  }
}

void AddBand(Brush& brush, const Rect& area, const Sprite& sprite, const SpriteBand& band, Color colour) {
  std::vector<Vec2> points, uvs;
  for (const Vec2& corner : band.corners) {
    const Vec2 fraction = corner * 0.5f + 0.5f;
    points.push_back(area.Min() + area.Size() * fraction);
    uvs.push_back(sprite.UvAt(fraction));
  }
  brush.AddTriangles(points, uvs, band.order, colour);
}

/// Only the band or the parts of the picture that show anything, whichever covers less, when the picture is drawn
/// large enough for the pixels left out to outweigh the extra corners; and its solid part apart, unless it is drawn in
/// some other way than blended as it is. False when it is drawn whole.
bool PaintBand(Brush& brush, const Rect& area, const Sprite& sprite, Color colour, bool plainBlend) {
  constexpr float kLeastArea = 200 * 200;
  if (area.width * area.height < kLeastArea) return false;
  if (plainBlend && HasSolidPart(sprite)) {
    // The solid part reads no texel and, where the colour is whole, replaces what lies beneath it.
    const auto [band, solid] = SplitAtSolid(sprite);
    AddBand(brush, area, sprite, band, colour);
    brush.UseColour(colour * sprite.solidColour);
    AddBand(brush, area, sprite, solid, colour * sprite.solidColour);
    return true;
  }
  const std::optional<SpriteBand>& band = BandOf(&sprite);
  if (PartsCoverLess(sprite, band)) {
    for (const Rect& part : sprite.parts) brush.AddRect(PartOf(area, part), PartOf(sprite.uv, part), colour);
    return true;
  }
  if (!band) return false;
  AddBand(brush, area, sprite, *band, colour);
  return true;
}

bool IsInPolygon(Vec2 point, const std::vector<Vec2>& corners) {
  bool inside = false;
  Vec2 previous = corners.back();
  for (const Vec2& corner : corners) {
    if ((corner.y > point.y) != (previous.y > point.y)) {
      const float crossing = corner.x + (point.y - corner.y) / (previous.y - corner.y) * (previous.x - corner.x);
      inside ^= point.x < crossing;
    }
    previous = corner;
  }
  return inside;
}

}  // namespace

ENGINE_REGISTER(Image);
ENGINE_REGISTER(TextureImage);

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = Transform();
  const Vec2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());
  rect.SetAnchors(anchor, anchor);
  rect.SetSize(sprite->size);
}

void Image::Paint(Brush& brush) {
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  if (amount <= 0) return;
  if (!sprite && !additive)
    brush.UseColour(colour);
  else
    brush.UsePicture(sprite ? sprite->GetTexture() : nullptr, additive ? Blend::Additive : Blend::Alpha);
  const Rect area = sprite && preserveAspect ? FittedInto(Area(), sprite->size) : Area();
  const Rect uv = sprite ? sprite->uv : kWhole;
  const Rect part = UncoveredPart(fill, amount);
  if (sprite && !sprite->partUvs.empty()) {
    PaintCutParts(brush, area, part, *sprite, colour);
  } else if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    const float sweep = 360 * amount;
    const float from = fill == Fill::Clockwise ? fillStart : fillStart - sweep;
    PaintSector(brush, area, uv, from, from + sweep, colour);
  } else if (sprite && tiled) {
    PaintTiled(brush, area, PartOf(area, part), *sprite, sprite->size * borderScale, colour);
  } else if (sprite && sliced && sprite->IsSliced()) {
    PaintSliced(brush, PartOf(area, part), *sprite, borderScale, colour);
  } else if (!sprite || fill != Fill::None || !PaintBand(brush, area, *sprite, colour, !additive && !material)) {
    brush.AddRect(PartOf(area, part), PartOf(uv, part), colour);
  }
}

bool Image::Covers(Vec2 point) const { return hitArea.empty() ? Graphic::Covers(point) : IsInPolygon(point, hitArea); }

bool Image::IsBackdrop() const {
  constexpr float kScreenWidth = 639;
  if (additive) return false;
  return !sprite || (sliced && sprite->IsSliced()) || Area().width >= kScreenWidth;
}

Vec2 Image::PreferredSize() { return sprite ? sprite->size : Area().Size(); }

void Image::OnBound() {
  if (std::exchange(nativeSize, false)) SetNativeSize();
}

void TextureImage::Paint(Brush& brush) {
  if (!texture) return;
  brush.UsePicture(texture);
  brush.AddRect(Area(), {uv.x, uv.y + uv.height, uv.width, -uv.height}, colour);
}

}  // namespace engine
