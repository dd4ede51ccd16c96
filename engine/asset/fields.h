#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/asset/data.h"
#include "engine/asset/resource.h"
#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/lifetime.h"
#include "engine/base/math.h"

/// Lists the members of a plain struct that content may set, so that it can be read from a map.
#define ENGINE_RECORD(...)                             \
  template <class List>                                \
  void ListFields(List& list) {                        \
    list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

namespace engine {

class SceneObject;

/// Where references in content start from: the object that carries the component being read, if any.
struct ReadContext {
  SceneObject* object = nullptr;
};

/// While an object is copied, maps things inside the original to their twins, and leaves all others alone.
using Twins = std::function<Tracked*(Tracked*)>;

/// How one type is read from content. Specialise it, or give the type a member
/// `void ReadFrom(const Data&, const ReadContext&)` and, if it holds references, `void Retarget(const Twins&)`.
template <class T>
struct Codec;

template <class T>
void ReadInto(T& value, const Data& data, const ReadContext& context = {}) {
  if (data) Codec<T>::Read(value, data, context);
}

/// `fallback` when `data` is nothing.
template <class T>
T Read(const Data& data, T fallback = {}) {
  ReadInto(fallback, data);
  return fallback;
}

template <class T>
void Retarget(T& value, const Twins& twins) {
  if constexpr (requires { Codec<T>::Retarget(value, twins); }) Codec<T>::Retarget(value, twins);
}

/// One authored member of a component or record.
struct Field {
  struct Type {
    const std::type_info& info;
    void (*read)(void* value, const Data&, const ReadContext&);
    void (*copy)(void* to, const void* from);
    void (*retarget)(void* value, const Twins&);
  };

  /// Null when the field is no `T`.
  template <class T>
  T* As() const {
    return type->info == typeid(T) ? static_cast<T*>(address) : nullptr;
  }

  std::string_view name;
  void* address;
  const Type* type;
};

class FieldList {
 public:
  /// `names` is the values' names, separated by commas.
  template <class... T>
  void Add(std::string_view names, T&... values) {
    (AddOne(names, &values, kType<T>), ...);
  }

  const Field* Find(std::string_view name) const;
  /// Sets the fields that the map names, and fails on a name that is no field.
  void Read(const Data& map, const ReadContext& context) const;
  void ReadOne(std::string_view name, const Data& value, const ReadContext& context) const;
  void Retarget(const Twins& twins) const;

  std::vector<Field> fields;

 private:
  template <class T>
  static constexpr Field::Type kType{
      typeid(T),
      [](void* value, const Data& data, const ReadContext& context) {
        ReadInto(*static_cast<T*>(value), data, context);
      },
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](void* value, const Twins& twins) { engine::Retarget(*static_cast<T*>(value), twins); }};

  void AddOne(std::string_view& names, void* address, const Field::Type& type);
};

namespace detail {

void ReadValue(bool& value, const Data& data);
void ReadValue(int& value, const Data& data);
void ReadValue(float& value, const Data& data);
void ReadValue(std::string& value, const Data& data);
void ReadValue(Vec2& value, const Data& data);   // [x, y], or one number for both
void ReadValue(Vec3& value, const Data& data);   // [x, y, z], [x, y], or one number for all
void ReadValue(Vec4& value, const Data& data);   // [x, y, z, w], or one number for all
void ReadValue(Quat& value, const Data& data);   // Euler angles
void ReadValue(Rect& value, const Data& data);   // [x, y, width, height]
void ReadValue(Color& value, const Data& data);  // "#rrggbb", "#rrggbbaa", a palette name, "name 0.5", or [r, g, b, a]
void ReadValue(Curve& value, const Data& data);
void ReadValue(Data& value, const Data& data);

int ReadEnum(const Data& data, std::span<const EnumMember> members);
/// The object at the path in `data`, or its first component that `accepts`.
Tracked* ReadReference(const Data& data, const ReadContext& context, const std::type_info& type,
                       bool (*accepts)(Tracked*));
void RequireResource(const Data& path, std::string_view kind);

}  // namespace detail

template <class T>
  requires requires(T& value, const Data& data) { detail::ReadValue(value, data); }
struct Codec<T> {
  static void Read(T& value, const Data& data, const ReadContext&) { detail::ReadValue(value, data); }
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const Data& data, const ReadContext&) {
    value = static_cast<T>(detail::ReadEnum(data, EnumMembers<T>()));
  }
};

template <class T>
concept SelfReading =
    requires(T& value, const Data& data, const ReadContext& context) { value.ReadFrom(data, context); };

template <SelfReading T>
struct Codec<T> {
  static void Read(T& value, const Data& data, const ReadContext& context) { value.ReadFrom(data, context); }
  static void Retarget(T& value, const Twins& twins) {
    if constexpr (requires { value.Retarget(twins); }) value.Retarget(twins);
  }
};

template <class T>
  requires(!SelfReading<T> && requires(T& value, FieldList& list) { value.ListFields(list); })
struct Codec<T> {
  static void Read(T& value, const Data& data, const ReadContext& context) { FieldsOf(value).Read(data, context); }
  static void Retarget(T& value, const Twins& twins) { FieldsOf(value).Retarget(twins); }

  static FieldList FieldsOf(T& value) {
    FieldList list;
    value.ListFields(list);
    return list;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& values, const Data& data, const ReadContext& context) {
    values.clear();
    for (const Data& item : data.Items()) {
      T value{};
      ReadInto(value, item, context);
      values.push_back(std::move(value));
    }
  }
  static void Retarget(std::vector<T>& values, const Twins& twins) {
    if constexpr (std::is_class_v<T>) {
      for (T& value : values) engine::Retarget(value, twins);
    }
  }
};

template <class T, size_t size>
struct Codec<std::array<T, size>> {
  static void Read(std::array<T, size>& values, const Data& data, const ReadContext& context) {
    if (data.Items().size() != size) data.Fail("expected " + std::to_string(size) + " items");
    for (size_t i = 0; i < size; ++i) ReadInto(values[i], data.Items()[i], context);
  }
  static void Retarget(std::array<T, size>& values, const Twins& twins) {
    for (T& value : values) engine::Retarget(value, twins);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
    ReadInto(value.emplace(), data, context);
  }
  static void Retarget(std::optional<T>& value, const Twins& twins) {
    if (value) engine::Retarget(*value, twins);
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Data& data, const ReadContext& context) {
    const auto accepts = [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    ref = dynamic_cast<T*>(detail::ReadReference(data, context, typeid(T), accepts));
  }
  static void Retarget(Ref<T>& ref, const Twins& twins) {
    if (ref) ref = dynamic_cast<T*>(twins(ref.Get()));
  }
};

template <class T>
struct Codec<Asset<T>> {
  static void Read(Asset<T>& asset, const Data& data, const ReadContext&) {
    if (data.IsScalar()) {
      detail::RequireResource(data, T::kKind);
      asset = Asset<T>::Lazy(data.Text());
    } else {
      asset = T::Read(data);
    }
  }
};

}  // namespace engine
