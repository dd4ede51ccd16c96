/*
 * Implements the interpolation, angle, rotation and box helpers on top of glm. Angle functions
 * wrap through `Repeat`, and the rotation builders rely on `Normalized` giving exactly zero for a
 * vector too short to have a direction, which they test for before using it. Nothing here keeps
 * state; a spring's velocity belongs to the caller and must be passed back in at each step.
 */
#include "engine/base/math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Uses the exact solution of the spring over the step rather than adding up small forces, so long
// frames stay stable. The lower limit on `smoothSeconds` avoids a division by zero.
template <class T>
T Damp(T from, T to, T& velocity, float smoothSeconds, float deltaSeconds) {
  const float omega = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-omega * deltaSeconds);
  const T offset = from - to;
  const T push = (velocity + offset * omega) * deltaSeconds;
  velocity = (velocity - push * omega) * decay;
  return to + (offset + push) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Near the vertical, the cross product with `kUp` would almost vanish, so `kRight` takes over.
  return Normalized(glm::cross(std::abs(direction.y) < 0.99f ? kUp : kRight, direction));
}

}  // namespace

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

bool Approximately(float a, float b) {
  // The tolerance grows with the larger number; its tiny lower limit lets 0 equal 0 under the
  // strict comparison.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

float Repeat(float value, float length) {
  // The floor wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding
  // at the ends.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// With length 3, a value of 4 is 1 away from the middle of the 0..6 cycle and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
  return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
  return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vec3();
}

// Needs no unit vectors and stays accurate near 0 and 180 degrees. Adding 0.0f turns a negative
// zero into a positive one, for which atan2 would otherwise give 180 instead of 0.
float Angle(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f)); }

float Angle(Quat a, Quat b) {
  const Quat between = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation, so the sign of `w` is dropped and the
  // result is in 0..180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// Pitch is found within -90..90 before negatives are wrapped, so other angles may come back than
// went in: (100, 0, 0) returns as (80, 180, 180), the same rotation.
Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(axes[2].x, axes[2].z);
  glm::dvec3 radians(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-5) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    radians.y = std::atan2(-axes[0].z, axes[0].x);  // Straight up or down, yaw and roll are one turn.
  }
  Vec3 degrees(glm::degrees(radians));
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding noise must not turn 0 into 359.9999.
    if (std::abs(degrees[axis]) < 1e-4f) degrees[axis] = 0;
    if (degrees[axis] < 0) degrees[axis] += 360;
  }
  return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is parallel to `forward` or zero, so it cannot fix the roll.
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite vectors both parts of the quaternion below approach zero, so any perpendicular
  // axis serves for the half turn.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() * 0.5f;
  Vec3 reach;
  // Adds the absolute size of each transformed half axis, which encloses all eight corners without
  // visiting them. A unit cube turned 45 degrees about y reaches 0.707 along x. Only affine
  // matrices fit, as `w` is dropped.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace engine
