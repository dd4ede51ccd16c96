/*
 * Builds hierarchies from documents, either kept dormant as an original that the template owns and
 * copies, or put straight into the active scene.
 */
#include "engine/scene/object_template.h"

#include "engine/asset/resources.h"
#include "engine/scene/hierarchy_builder.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

const ResourceKind kRegistered = ResourceKind::Of<ObjectTemplate>();

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::Read(const Data& document) {
  auto result = std::make_shared<ObjectTemplate>();
  result->original = BuildHierarchy(document);
  result->name = result->original->Name();
  return result;
}

ObjectTemplate::~ObjectTemplate() {
  // Empty when BuildHierarchy threw in Read, after the template was made but before it had an
  // original.
  if (original) original->DestroyNow();
}

Ref<SceneObject> ObjectTemplate::Original() const { return original; }

Ref<SceneObject> Spawn(std::string_view path, Ref<SceneObject> parent) {
  return Resources::Require<ObjectTemplate>(path)->Instantiate(parent);
}

Ref<SceneObject> SpawnFromText(std::string_view yaml, Ref<SceneObject> parent) {
  const auto root = BuildHierarchy(Resources::ExpandDocument(Data::Parse(yaml)));
  // Linking comes first, so that the notices and Refresh find the object already in its place.
  Lifecycle::Link(*root, parent.Get(), &Lifecycle::ActiveScene());
  if (parent) Lifecycle::NotifyParentChanged(*root);
  Lifecycle::NotifyChildrenChanged(parent.Get());
  Lifecycle::Refresh(*root);
  return root;
}

}  // namespace engine
