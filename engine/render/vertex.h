#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A colour as the device takes it. Converts from `Color`.
struct PackedColor {
  constexpr PackedColor() = default;
  constexpr PackedColor(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

  constexpr Color Unpacked() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const PackedColor&) const = default;

  uint8_t r = 255, g = 255, b = 255, a = 255;

 private:
  static constexpr uint8_t Pack(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

/// A corner of an unlit triangle that is made anew when it changes.
struct Vertex {
  Vec3 position;
  Vec2 uv;
  PackedColor color;
};

/// A corner of a mesh.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  PackedColor color;
  /// From 0 for a lit surface to 1 for one that shows its plain colour.
  float glow = 0;
};

}  // namespace engine
