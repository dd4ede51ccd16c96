#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Data;

enum class PropertyKind : std::uint8_t {
  Position,
  Rotation,
  Scale,
  Active,
  AnchoredPosition,
  Size,
  Alpha,
  Colour,
  Field
};

/// Something about an object that can be animated.
struct PropertyName {
  bool operator==(const PropertyName&) const = default;

  PropertyKind kind = PropertyKind::Position;
  /// For `Field`; "enabled" counts as one.
  std::string component, field;
};

/// A property of one particular object, usable for as long as its `holder` lives.
struct Property {
  /// Throws `ContentError` when the object has no such thing.
  static Property Of(SceneObject& object, const PropertyName& name);

  /// As `get` and `set`, but straight to the object for its own position, rotation and scale.
  Vec4 Get() const;
  void Set(Vec4 value) const;

  Ref<Tracked> holder;
  /// The object whose own position, rotation or scale it is; null for anything else.
  SceneObject* transform = nullptr;
  PropertyKind kind = PropertyKind::Field;
  /// Whether it jumps from one value to the next.
  bool steps = false;
  /// Numbers, vectors, colours, switches (0 or 1) and rotations (as quaternions) have these two.
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  /// Fields of any other type have these instead; `check` throws on a value that `assign` could not read.
  std::function<void(const Data&)> assign, check;
};

inline Vec4 ToVec4(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat ToQuat(Vec4 value) { return glm::normalize(Quat(value.w, value.x, value.y, value.z)); }

/// An object's own position, rotation or scale, widened and narrowed as `get` and `set` do it.
inline Vec4 GetOwn(const SceneObject& transform, PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Position: return {transform.LocalPosition(), 0};
    case PropertyKind::Rotation: return ToVec4(transform.LocalRotation());
    default: return {transform.LocalScale(), 0};
  }
}

inline void SetOwn(SceneObject& transform, PropertyKind kind, Vec4 value) {
  switch (kind) {
    case PropertyKind::Position: return transform.SetLocalPosition(Vec3(value));
    case PropertyKind::Rotation: return transform.SetLocalRotation(ToQuat(value));
    default: return transform.SetLocalScale(Vec3(value));
  }
}

inline Vec4 Property::Get() const { return transform ? GetOwn(*transform, kind) : get(); }
inline void Property::Set(Vec4 value) const { return transform ? SetOwn(*transform, kind, value) : set(value); }

}  // namespace engine
