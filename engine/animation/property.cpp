/*
 * Turns the name of a property into functions that read and write it on one particular object,
 * with Vec4 as the common form of all values that blend. Property::Of chooses by kind: getter and
 * setter pairs go through Accessed, plain members of components through Stored, and fields of
 * other types through Assigned, which reads Data into them instead. The functions refer to the
 * object or component without keeping it alive, so they may be called only while the property's
 * holder lives.
 */
#include "engine/animation/property.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/render/renderer.h"
#include "engine/scene/registration.h"
#include "engine/widget/graphic.h"

namespace engine {
namespace {

// A single number fills all four components, of which `Narrow` reads back x. A bool arrives here
// as 0 or 1.
Vec4 Widen(float value) { return Vec4(value); }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Vec4 value) { return value; }
Vec4 Widen(Quat value) { return ToVec4(value); }
Vec4 Widen(Color value) { return value.ToVec4(); }

// Undoes `Widen` for a value that may have been blended since, which is why the switch has a
// threshold and the quaternion is normalized.
template <class T>
T Narrow(Vec4 value) {
  if constexpr (std::same_as<T, bool>) {
    // Exactly 0.5 still counts as off.
    return value.x > 0.5f;
  } else if constexpr (std::same_as<T, float>) {
    return value.x;
  } else if constexpr (std::same_as<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else if constexpr (std::same_as<T, Quat>) {
    return ToQuat(value);
  } else {
    return T(value);
  }
}

// The getter and the setter must agree on T, which also decides whether the property steps: only a
// bool does.
template <class T, class Holder>
Property Accessed(Holder& holder, T (Holder::*get)() const, void (Holder::*set)(T)) {
  return {.holder = &holder,
          .steps = std::same_as<T, bool>,
          .get = [&holder, get] { return Widen((holder.*get)()); },
          .set = [&holder, set](Vec4 value) { (holder.*set)(Narrow<T>(value)); }};
}

// `member` must belong to `holder`, since the life of the holder is all that the property tracks.
template <class T>
Property Stored(Component& holder, T& member) {
  const auto set = [&holder, &member](Vec4 value) {
    // The member is changed first, so that `OnFieldsChanged` sees the new value.
    member = Narrow<T>(value);
    holder.OnFieldsChanged();
  };
  return {.holder = &holder, .steps = std::same_as<T, bool>, .get = [&member] { return Widen(member); }, .set = set};
}

/// Empty when the field is none of the types.
template <class... Types>
Property StoredAsOneOf(Component& holder, const Field& field) {
  // Stays without a holder when no type fits, and `FieldOf` tests for just that.
  Property property;
  ((field.As<Types>() ? void(property = Stored(holder, *field.As<Types>())) : void()), ...);
  return property;
}

// For fields that cannot be widened to a Vec4. They have no `get` or `set`, and always step.
Property Assigned(Component& holder, const Field& field) {
  // `field` is captured by value, because the list it comes from is local to `FieldOf` and gone by
  // the time this runs.
  const auto assign = [&holder, field](const Data& value) {
    field.type->read(field.address, value, {&holder.Object()});
    holder.OnFieldsChanged();
  };
  const auto check = [&holder, field](const Data& value) {
    // Reads into a new component of the same type, so that a bad value throws without touching the
    // live one. The field is found by name there, as `field.address` points into the live
    // component.
    const auto scratch = ComponentType::Of(holder)->make();
    field.type->read(scratch->Fields().Find(field.name)->address, value, {&holder.Object()});
  };
  return {.holder = &holder, .steps = true, .assign = assign, .check = check};
}

// Takes the first component that has the name anywhere in its lineage, so the name of a base class
// finds a derived component too.
Component& ComponentNamed(const SceneObject& object, std::string_view name) {
  for (const auto& component : object.RawComponents()) {
    for (const ComponentType* type : ComponentType::Lineage(*component)) {
      // Namespaces are left out of the comparison: `engine::Graphic` answers to "Graphic".
      if (Split(TypeName(type->info), "::").back() == name) return *component;
    }
  }
  throw ContentError(fmt::format("{} has no {}", object.Path(), name));
}

Property FieldOf(const SceneObject& object, const PropertyName& name) {
  Component& component = ComponentNamed(object, name.component);
  // Tested before the fields, so a component's own field of this name would not be reached.
  if (name.field == "enabled") return Accessed(component, &Component::IsEnabled, &Component::SetEnabled);
  const FieldList fields = component.Fields();
  const Field* field = fields.Find(name.field);
  if (!field) throw ContentError(fmt::format("{} has no field '{}'", name.component, name.field));
  const Property stored = StoredAsOneOf<bool, float, Vec2, Vec3, Vec4, Color>(component, *field);
  // The listed types blend between values, except bool, which steps; every other type is assigned
  // from its written form.
  return stored.holder ? stored : Assigned(component, *field);
}

struct Coloured {
  Component* holder = nullptr;
  Color* colour = nullptr;
};

// A graphic goes before a renderer when the object has both.
Coloured FindColour(const SceneObject& object) {
  if (auto* graphic = object.FindComponent<Graphic>()) return {graphic, &graphic->colour};
  if (auto* renderer = object.FindComponent<Renderer>()) return {renderer, &renderer->tint};
  return {};
}

Property ColourOf(const SceneObject& object) {
  const auto [holder, colour] = FindColour(object);
  if (!holder) throw ContentError(fmt::format("{} has nothing with a colour", object.Path()));
  return Stored(*holder, *colour);
}

Property AlphaOf(SceneObject& object) {
  const auto [holder, colour] = FindColour(object);
  // A group fades widgets only, so what stands in the world fades by its own tint, children or not.
  const bool fadesAlone = holder && (object.ChildCount() == 0 || !object.Get<RectTransform>());
  // A group that is already there is used even on an object that could fade alone.
  if (fadesAlone && !object.Get<GroupAlpha>()) return Stored(*holder, colour->a);
  // May add a component, so merely binding this property can change the object.
  GroupAlpha& group = *object.GetOrAdd<GroupAlpha>();
  return Stored(group, group.alpha);
}

// With `transform` set, `Get` and `Set` go straight to the object and do not call the stored
// functions.
Property OfTransform(Property property, SceneObject& object, PropertyKind kind) {
  property.transform = &object;
  property.kind = kind;
  return property;
}

}  // namespace

Property Property::Of(SceneObject& object, const PropertyName& name) {
  switch (name.kind) {
    case PropertyKind::Position:
      return OfTransform(Accessed(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition), object,
                         name.kind);
    case PropertyKind::Rotation:
      return OfTransform(Accessed(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation), object,
                         name.kind);
    case PropertyKind::Scale:
      return OfTransform(Accessed<Vec3>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale), object,
                         name.kind);
    case PropertyKind::Active: return Accessed(object, &SceneObject::IsActive, &SceneObject::SetActive);
    case PropertyKind::AnchoredPosition:
      // The holder here is the RectTransform and not the object, so the property ends with that
      // component.
      return Accessed(RectTransform::Of(object), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    case PropertyKind::Size:
      return Accessed(RectTransform::Of(object), &RectTransform::ExtraSize, &RectTransform::SetExtraSize);
    case PropertyKind::Alpha: return AlphaOf(object);
    case PropertyKind::Colour: return ColourOf(object);
    case PropertyKind::Field: break;
  }
  return FieldOf(object, name);
}

}  // namespace engine
