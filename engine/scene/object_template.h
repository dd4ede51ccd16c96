#pragma once

#include "engine/asset/resource.h"
#include "engine/scene/component.h"

namespace engine {

/// An authored hierarchy from which objects are made.
class ObjectTemplate : public Resource {
 public:
  static constexpr std::string_view kKind = "template";
  static std::shared_ptr<ObjectTemplate> Read(const Data& document);
  ~ObjectTemplate() override;

  /// See `SceneObject::Instantiate`.
  Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const { return Original()->Instantiate(parent); }
  Ref<SceneObject> Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) const {
    return Original()->Instantiate(position, rotation, parent);
  }

  /// The dormant hierarchy that instances are copied from, for code that takes a template or a live object alike.
  /// It is in no scene and none of its components runs.
  Ref<SceneObject> Original() const;

 private:
  std::shared_ptr<SceneObject> original;
};

/// Instantiates the template at that path; throws when there is none.
Ref<SceneObject> Spawn(std::string_view path, Ref<SceneObject> parent = nullptr);

/// Builds an object in the active scene from a template written in place; for tests and tools.
Ref<SceneObject> SpawnFromText(std::string_view yaml, Ref<SceneObject> parent = nullptr);

}  // namespace engine
