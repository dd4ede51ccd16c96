/*
 * Fills C++ values from parsed content, by way of lists that pair a field's name with its address
 * and its type's functions. Reading a map looks each key up in the list and calls that type's
 * `read`, which leads through its `Codec` back to the `ReadValue` overloads here for basic types,
 * or to another list for a nested record. Bad input ends in `Data::Fail` on the node concerned. A
 * list holds raw addresses and borrowed names, so it must not outlive the object it describes.
 */
#include "engine/asset/fields.h"

#include <fmt/format.h>

#include "engine/asset/palette.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"

namespace engine {
namespace {

/// Fills the first components from a list of at least `fewest` numbers, or all of them from one number.
template <class Vector>
void ReadVector(Vector& vector, const Data& data, size_t fewest) {
  if (data.IsScalar()) {
    vector = Vector(data.Float());
    return;
  }
  const size_t count = data.Items().size();
  if (count < fewest || count > Vector::length()) data.Fail(fmt::format("expected {} numbers", Vector::length()));
  // Components past `count` keep what the vector held: [3, 4] read into a Vec3 of (0, 0, 7) gives
  // (3, 4, 7).
  for (size_t i = 0; i < count; ++i) vector[i] = data.Items()[i].Float();
}

}  // namespace

// Takes the next name off the front of `names`, so calls must follow the order of the values, with
// a name for each. From "speed, mass" the first call takes "speed" and leaves ", mass". The stored
// name is a view into the caller's text.
void FieldList::AddOne(std::string_view& names, void* address, const Field::Type& type) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  fields.push_back({name, address, &type});
}

const Field* FieldList::Find(std::string_view name) const {
  for (const Field& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Fields that the map leaves out keep their present values, which is how defaults survive.
void FieldList::Read(const Data& map, const ReadContext& context) const {
  for (const Data& entry : map.Entries()) ReadOne(entry.key, entry, context);
}

void FieldList::ReadOne(std::string_view name, const Data& value, const ReadContext& context) const {
  if (const Field* field = Find(name)) return field->type->read(field->address, value, context);
  std::vector<std::string_view> names;
  for (const Field& field : fields) names.push_back(field.name);
  value.Fail(fmt::format("unknown field '{}'; there are: {}", name, fmt::join(names, ", ")));
}

void FieldList::Retarget(const Twins& twins) const {
  for (const Field& field : fields) field.type->retarget(field.address, twins);
}

namespace detail {

void ReadValue(bool& value, const Data& data) { value = data.Bool(); }
void ReadValue(int& value, const Data& data) { value = data.Int(); }
void ReadValue(float& value, const Data& data) { value = data.Float(); }
void ReadValue(std::string& value, const Data& data) { value = data.Text(); }
void ReadValue(Vec2& value, const Data& data) { ReadVector(value, data, 2); }
void ReadValue(Vec3& value, const Data& data) { ReadVector(value, data, 2); }
void ReadValue(Vec4& value, const Data& data) { ReadVector(value, data, 4); }
void ReadValue(Quat& value, const Data& data) { value = FromEuler(Read<Vec3>(data)); }
void ReadValue(Data& value, const Data& data) { value = data; }

void ReadValue(Rect& value, const Data& data) {
  const auto numbers = Read<Vec4>(data);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(Color& value, const Data& data) {
  if (data.IsList()) {
    // Starting from ones makes [r, g, b] opaque, since the missing alpha stays 1.
    Vec4 channels(1);
    ReadVector(channels, data, 3);
    value = {channels.r, channels.g, channels.b, channels.a};
    return;
  }
  const std::vector<std::string> words = Split(data.Text(), ' ');
  const auto color = ParseColor(words[0]);
  // A second word scales the colour's own alpha rather than replacing it: a colour with alpha 0.5
  // followed by "0.5" ends at 0.25. Three or more words fail.
  const auto alpha = words.size() == 1 ? 1 : words.size() == 2 ? ParseFloat(words[1]) : std::nullopt;
  if (!color || !alpha) data.Fail(fmt::format("unknown colour '{}'", data.Text()));
  value = color->WithAlpha(color->a * *alpha);
}

void ReadValue(Curve& value, const Data& data) {
  if (data.IsScalar()) {
    value = Curve::Constant(data.Float());
    return;
  }
  value.keys.clear();
  for (const Data& item : data.Items()) {
    Vec4 key;
    ReadVector(key, item, 2);
    // Two keys may share a time; only a step backwards fails.
    if (!value.keys.empty() && key.x < value.EndTime()) item.Fail("keys must be in order of time");
    value.keys.push_back({key.x, key.y, key.z, key.w});
  }
  // A second pass, so that `Smooth` finds the whole curve in place. It is for keys written as two
  // numbers; a key with four keeps all of them.
  for (size_t i = 0; i < value.keys.size(); ++i) {
    if (data.Items()[i].Items().size() == 2) value.Smooth(i);
  }
}

// Names are tried first; a number that matches no name is taken as the value itself, without a
// look at the members.
int ReadEnum(const Data& data, std::span<const EnumMember> members) {
  if (const auto value = EnumValue(members, data.Text())) return *value;
  if (data.IsNumber()) return data.Int();
  std::vector<std::string_view> names;
  for (const EnumMember& member : members) names.push_back(member.name);
  data.Fail(fmt::format("unknown value '{}'; there are: {}", data.Text(), fmt::join(names, ", ")));
}

// Reports a bad path while the content is being read, where its place is known, although the asset
// itself loads later.
void RequireResource(const Data& path, std::string_view kind) {
  if (!Resources::Exists(kind, path.Text())) path.Fail(fmt::format("there is no {} '{}'", kind, path.Text()));
}

}  // namespace detail
}  // namespace engine
