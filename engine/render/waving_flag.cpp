/*
 * Draws a striped cloth as a grid of quads, built anew for each draw. The frame hook eases the
 * felt wind and moves the ripple's phase on; drawing reads both through `ClothAt`, which places
 * and shades one corner.
 */
#include "engine/render/waving_flag.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

constexpr int kColumns = 10;
constexpr float kWeight = 2.5f;
constexpr float kResponse = 3;
constexpr float kCalmFlutter = 3;
constexpr float kWaves = 1.5f;
constexpr float kRipple = 0.08f;
constexpr float kFoldShade = 0.12f;

}  // namespace

ENGINE_REGISTER(WavingFlag);

std::optional<Bounds> WavingFlag::LocalBounds() const {
  const Vec3 reach(size.x + size.y);
  return Bounds{-reach, reach};
}

void WavingFlag::OnFrame() {
  feltWind = Lerp(feltWind, wind, kResponse * Time::Delta());
  // Only a sine and a cosine read the phase, so taking off whole turns does not show, and the
  // small number stays precise.
  phase = Repeat(phase + (kCalmFlutter + glm::length(feltWind)) * Time::Delta(), 2 * kPi);
}

Vertex WavingFlag::ClothAt(float along, float down, Color color) const {
  // With a felt wind of 3 across and the weight of 2.5, the cloth streams about 40 degrees below
  // level.
  const Vec3 stream = Normalized(Object().DirectionToLocal(feltWind - kUp * kWeight));
  const float wave = along * kWaves * 2 * kPi + down - phase;
  const Vec3 ripple = (glm::cross(stream, kUp) + kUp / 2.0f) * (std::sin(wave) * kRipple);
  const float light = 1 - kFoldShade * (1 + std::cos(wave));
  // At the pole `along` is 0, which cancels stream and ripple, so that edge stays still.
  return {(stream + ripple) * (along * size.x) - kUp * (down * size.y), {}, color * tint * Color{light, light, light}};
}

void WavingFlag::Draw(Painter& painter) {
  cloth.Clear();
  cloth.SetStyle({.blend = Blend::Opaque});
  for (size_t row = 0; row < stripes.size(); ++row) {
    const float top = float(row) / stripes.size(), bottom = float(row + 1) / stripes.size();
    for (int column = 0; column < kColumns; ++column) {
      const float inner = float(column) / kColumns, outer = float(column + 1) / kColumns;
      cloth.AddQuad(ClothAt(inner, top, stripes[row]), ClothAt(outer, top, stripes[row]),
                    ClothAt(outer, bottom, stripes[row]), ClothAt(inner, bottom, stripes[row]));
    }
  }
  painter.Draw(cloth, Object().LocalToWorld());
}

}  // namespace engine
