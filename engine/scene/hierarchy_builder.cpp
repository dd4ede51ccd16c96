/*
 * Turns a document of nested maps into a hierarchy of dormant objects. `BuildObject` creates the
 * objects and components and notes in `authored` which data belongs to which component.
 * `SetFields` then reads that data, and `ReadReference` can resolve a path to an object described
 * further down, since the whole hierarchy exists by then. Binding comes next, and verification
 * last if it was switched on.
 */
#include "engine/scene/hierarchy_builder.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

bool verifying = false;

/// Values for a component: a map of its fields, or the one `field`.
struct Authored {
  // Both pointers are borrowed: the component belongs to its object, and `values` points into the
  // document, which must outlive the `Builder`.
  Component* component;
  const Data* values;
  std::string_view field;
};

/// "Tree" for "Tree#2".
std::string_view WithoutSuffix(std::string_view key) { return key.substr(0, key.find('#')); }

// The cast matters, since `std::isupper` is undefined for a negative `char`.
bool IsComponentKey(std::string_view key) {
  return std::isupper(static_cast<unsigned char>(key[0])) || key.find('.') != std::string_view::npos;
}

// Returns false for a key that is not one of the object's own, so that the caller tries it as a
// component.
bool SetObjectValue(SceneObject& object, const Data& value) {
  if (value.key == "name") {
    object.SetName(value.Text());
  } else if (value.key == "active") {
    object.SetActive(value.Bool());
  } else if (value.key == "tag") {
    object.SetTag(value.Text());
  } else if (value.key == "layer") {
    object.SetLayer(ReadLayer(value));
  } else if (value.key == "at") {
    object.SetLocalPosition(Read<Vec3>(value));
  } else if (value.key == "turn") {
    object.SetLocalRotation(Read<Quat>(value));
  } else if (value.key == "scale") {
    object.SetLocalScale(Read(value, Vec3(1)));
  } else {
    return false;
  }
  return true;
}

class Builder {
 public:
  void BuildObject(SceneObject& object, const Data& node) {
    std::map<std::string_view, Component*> components;
    for (const Data& entry : node.Entries()) {
      if (entry.key.starts_with('/') || SetObjectValue(object, entry)) continue;
      const ComponentShorthand* shorthand = ComponentShorthand::Find(entry.key);
      if (!shorthand && !IsComponentKey(entry.key)) entry.Fail(fmt::format("unknown key '{}'", entry.key));
      const std::string_view name = shorthand ? shorthand->component : entry.key;
      // The key keeps its suffix here, so `Tree` and `Tree#2` make two components of one class,
      // while a shorthand for `Tree` and the key `Tree` share one.
      Component*& component = components[name];
      if (!component)
        component = &Lifecycle::AttachDormant(object, ComponentType::Named(WithoutSuffix(name), entry).make());
      authored.push_back({component, &entry, shorthand ? shorthand->field : ""});
    }
    // Children wait for a second pass, so `authored` lists an object's own components before those
    // of its descendants.
    for (const Data& entry : node.Entries()) {
      if (!entry.key.starts_with('/')) continue;
      // A child's key holds one name. For `/A/B` the second slash is at 2, so the message names
      // `A`.
      if (const size_t slash = entry.key.find('/', 1); slash != std::string::npos) {
        entry.Fail(fmt::format("there is no child '{}'", entry.key.substr(1, slash - 1)));
      }
      // `/Tree#2` becomes a child named `Tree`, so siblings can share a name under distinct keys.
      // The parent's list keeps the new object alive after this temporary pointer is gone.
      BuildObject(*Lifecycle::MakeDormant(std::string(WithoutSuffix(entry.key).substr(1)), &object), entry);
    }
  }

  /// Fields come second, since they may refer to any object of the hierarchy.
  void SetFields() const {
    for (const auto& [component, values, field] : authored) {
      const ReadContext context{&component->Object()};
      const FieldList fields = component->Fields();
      // A field name marks a shorthand, whose value is that one field rather than a map of fields.
      if (!field.empty()) {
        fields.ReadOne(field, *values, context);
        continue;
      }
      for (const Data& value : values->Entries()) {
        if (value.key == "enabled") {
          component->SetEnabled(value.Bool());
        } else {
          fields.ReadOne(value.key, value, context);
        }
      }
    }
  }

  // Rethrows a component's complaint as a failure at its place in the document. A component
  // written by several entries is verified once for each.
  void Verify() const {
    for (const Authored& entry : authored) {
      try {
        entry.component->Verify();
      } catch (const std::exception& problem) {
        entry.values->Fail(fmt::format("{}: {}", entry.component->Describe(), problem.what()));
      }
    }
  }

 private:
  std::vector<Authored> authored;
};

// Searches from the holder upwards, and the nearest level with a match wins. At each level an
// exact path goes before a unique ending; two matches for an ending fail instead of picking one. A
// path that starts with a dot is tried on the holder alone.
Ref<SceneObject> FindReferred(const Data& path, SceneObject* holder) {
  for (Ref<SceneObject> from = holder; from; from = from->Parent()) {
    if (const Ref<SceneObject> exact = from->Find(path.Text())) return exact;
    if (path.Text().starts_with('.')) break;
    const std::vector<Ref<SceneObject>> matches = from->FindAllEndingIn(path.Text());
    if (matches.size() == 1) return matches.front();
    if (!matches.empty())
      path.Fail(fmt::format("'{}' could be {} or {}", path.Text(), matches[0]->Path(), matches[1]->Path()));
  }
  path.Fail(fmt::format("there is no object '{}'", path.Text()));
}

}  // namespace

// The object itself is offered to `accepts` first, then its components in order, so the first of
// several fitting components is taken.
Tracked* detail::ReadReference(const Data& data, const ReadContext& context, const std::type_info& type,
                               bool (*accepts)(Tracked*)) {
  const Ref<SceneObject> object = FindReferred(data, context.object);
  if (accepts(object.Get())) return object.Get();
  for (const auto& component : object->RawComponents()) {
    if (accepts(component.get())) return component.get();
  }
  data.Fail(fmt::format("{} has no {}", object->Path(), TypeName(type)));
}

std::shared_ptr<SceneObject> BuildHierarchy(const Data& document) {
  auto root = Lifecycle::MakeDormant("Root", nullptr);
  Builder builder;
  builder.BuildObject(*root, document);
  builder.SetFields();
  // Fields are set before this, so `OnBound` can read them, and `Verify` sees what `OnBound` has
  // made of them.
  Lifecycle::Bind(*root);
  if (verifying) builder.Verify();
  return root;
}

void VerifyBuiltHierarchies() { verifying = true; }

}  // namespace engine
