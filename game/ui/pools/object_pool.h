#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/asset/resources.h"
#include "engine/scene/object_template.h"
#include "game/core/types/ui_types.h"
#include "game/ui/framework/single_class.h"

namespace Ludra {

struct PoolLabel {
  PoolType poolType = PoolType::Normal;
  std::string key;
};

/// Keeps instances of templates for reuse. The idle ones are its children, and go with its scene.
class ObjectPool : public SingleClass<ObjectPool> {
 public:
  /// The scene's pool, made if there is none.
  static ObjectPool& Ensure();

  /// The key's most recently returned instance, or a new one; active, and for the caller to parent. Throws when the
  /// path leads to no template.
  engine::Ref<engine::SceneObject> Pop(const PoolLabel& poolLabel, std::string_view loadPath);
  /// A tag's template, under the tag's name.
  engine::Ref<engine::SceneObject> Pop(UITag tag, PoolType poolType = PoolType::UI_Game);
  engine::Ref<engine::SceneObject> Pop(PrefabTag tag, PoolType poolType = PoolType::UI_Game);
  /// An object that was not popped is filed under its own name.
  void Push(engine::Ref<engine::SceneObject> object);

  /// Loaded once for each key. Empty when there is no such resource of that kind.
  template <class T>
  engine::Asset<T> GetAsset(const PoolLabel& poolLabel, std::string_view loadPath) {
    auto& assets = s_pool[poolLabel.poolType].s_assetDic;
    if (!assets.contains(poolLabel.key)) assets[poolLabel.key] = engine::Resources::Load<T>(loadPath);
    return assets[poolLabel.key].template As<T>();
  }
  /// Destroys that type's idle objects and lets go of its resources.
  void Clear(PoolType poolType);

 protected:
  void OnDestroy() override;

 private:
  struct ChildPool {
    engine::Ref<engine::SceneObject> Pop(const std::string& key, std::string_view loadPath);

    std::map<std::string, engine::Asset<engine::ObjectTemplate>> s_prefabDic;
    std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> s_instanceDic;
    std::map<std::string, engine::Asset<engine::Resource>> s_assetDic;
  };
  struct Loan {
    engine::Ref<engine::SceneObject> object;
    PoolLabel label;
  };

  std::map<PoolType, ChildPool> s_pool;
  /// The objects that are handed out, by id. Some outlast the pool that they came from.
  static inline std::map<int, Loan> s_poolObjectLableDic;
};

}  // namespace Ludra
