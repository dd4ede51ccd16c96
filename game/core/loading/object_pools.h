#pragma once

#include <unordered_map>
#include <vector>

#include "engine/asset/fields.h"
#include "engine/scene/object_template.h"

namespace corvane {

/// Recycles short-lived objects, such as spent shells. Each scene starts with an empty pool.
class ObjectPools : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  struct PreloadedPrefab {
    ENGINE_RECORD(m_Prefab, m_Count)

    engine::Asset<engine::ObjectTemplate> m_Prefab;
    int m_Count = 0;
  };

  static ObjectPools& Instance();

  /// An active instance of `original` at a local pose.
  static ObjectRef GetObject(const ObjectRef& original, engine::Vec3 position = {}, engine::Quat rotation = {},
                             const ObjectRef& parent = nullptr);
  static ObjectRef GetObject(const engine::Asset<engine::ObjectTemplate>& original, engine::Vec3 position = {},
                             engine::Quat rotation = {}, const ObjectRef& parent = nullptr) {
    return GetObject(original->Original(), position, rotation, parent);
  }
  /// Takes an instance back. Any other object is left alone.
  static void Destroy(const ObjectRef& instantObject) { Instance().DestroyInternal(instantObject); }

  /// Makes the instances of `m_PreloadedPrefabs` ahead of their use.
  void InitPreloadObj();

 protected:
  void OnEnable() override;

 private:
  ENGINE_COMPONENT(ObjectPools, m_PreloadedPrefabs);

  ObjectRef InstantiateInternal(const engine::SceneObject& original, const ObjectRef& parent);
  ObjectRef ObjectFromPool(int originalId, const ObjectRef& parent);
  void DestroyInternal(const ObjectRef& instance);

  static inline engine::Ref<ObjectPools> s_Instance;

  std::vector<PreloadedPrefab> m_PreloadedPrefabs;
  /// By the id of their original.
  std::unordered_map<int, std::vector<ObjectRef>> idle;
  /// The instances that are out.
  std::unordered_map<int, int> m_InstantID2PrefabIDDict;
};

}  // namespace corvane
