/*
 * Hands out copies of originals and takes them back for reuse. A copy that is out is listed by its
 * id with the id of its original. Giving it back removes that entry, switches the copy off and
 * puts it on the original's idle stack, where the next request looks before a new copy is made.
 */
#include "game/core/loading/object_pools.h"

#include "engine/scene/registration.h"

namespace corvane {

using ObjectRef = ObjectPools::ObjectRef;

ENGINE_REGISTER(ObjectPools, InitPreloadObj);

ObjectPools& ObjectPools::Instance() {
  if (!s_Instance) s_Instance = engine::SceneObject::Create("Object Pool")->Add<ObjectPools>();
  return *s_Instance;
}

void ObjectPools::OnEnable() {
  if (!s_Instance) s_Instance = this;
}

ObjectRef ObjectPools::GetObject(const ObjectRef& original, engine::Vec3 position, engine::Quat rotation,
                                 const ObjectRef& parent) {
  const ObjectRef instance = Instance().InstantiateInternal(*original, parent);
  // A recycled instance still has the pose of its last use, so both parts are set on each request.
  instance->SetLocalPosition(position);
  instance->SetLocalRotation(rotation);
  return instance;
}

void ObjectPools::InitPreloadObj() {
  for (const auto& [prefab, count] : m_PreloadedPrefabs) {
    // All copies are made before any is returned. Returned one by one, the first would be taken
    // from the idle stack again, and a count of 3 would leave a single object.
    std::vector<ObjectRef> made;
    for (int i = 0; prefab && i < count; ++i) made.push_back(InstantiateInternal(*prefab->Original(), nullptr));
    for (const ObjectRef& instance : made) DestroyInternal(instance);
  }
}

ObjectRef ObjectPools::InstantiateInternal(const engine::SceneObject& original, const ObjectRef& parent) {
  ObjectRef instance = ObjectFromPool(original.Id(), parent);
  if (!instance) instance = original.Instantiate(parent);
  m_InstantID2PrefabIDDict[instance->Id()] = original.Id();
  return instance;
}

ObjectRef ObjectPools::ObjectFromPool(int originalId, const ObjectRef& parent) {
  // A reference can have gone empty while idle; the loop drops such ones from the top before an
  // instance is taken.
  std::vector<ObjectRef>& stack = idle[originalId];
  while (!stack.empty() && !stack.back()) stack.pop_back();
  if (stack.empty()) return nullptr;
  const ObjectRef instance = stack.back();
  stack.pop_back();
  instance->SetParent(parent, engine::Keep::LocalPose);
  instance->SetActive(true);
  return instance;
}

void ObjectPools::DestroyInternal(const ObjectRef& instance) {
  if (!instance) return;
  // Extracting also forgets the instance, so a second return of the same object stops here and
  // cannot put it on the stack twice.
  const auto handedOut = m_InstantID2PrefabIDDict.extract(instance->Id());
  if (!handedOut) return;
  instance->SetActive(false);
  instance->SetParent(&Object(), engine::Keep::LocalPose);
  idle[handedOut.mapped()].push_back(instance);
}

}  // namespace corvane
