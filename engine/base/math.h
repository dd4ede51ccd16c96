#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Axes are left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero, rotations at identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Unlike std::clamp, defined when `low` exceeds `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// `t` is clamped to 0..1; glm::mix is the unclamped form.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);
float InverseLerp(float from, float to, float value);

bool Approximately(float a, float b);
/// Halves go to the even neighbour.
int RoundToInt(float value);
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// A critically damped spring that arrives in about `smoothSeconds`.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// `x` and `y` are the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min, max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  /// The box around this one after it has been moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  /// From 0xRRGGBB.
  static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
