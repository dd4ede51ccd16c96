#pragma once

#include <string>
#include <string_view>

#include "engine/asset/resources.h"
#include "engine/scene/component.h"
#include "game/core/not_built.h"
#include "game/ui/framework/ui_types.h"

namespace Ludra {

struct PoolLabel {
  PoolType poolType = PoolType::Normal;
  std::string key;
};

/// Keeps instances of templates for reuse.
class ObjectPool : public engine::Component {
 public:
  static engine::Ref<ObjectPool> Instance() {
    NotBuilt("Ludra::ObjectPool::Instance");
    return nullptr;
  }

  engine::Ref<engine::SceneObject> Pop(const PoolLabel& poolLabel, std::string_view loadPath) {
    NotBuilt("Ludra::ObjectPool::Pop");
    return nullptr;
  }
  void Push(engine::Ref<engine::SceneObject> object) { NotBuilt("Ludra::ObjectPool::Push"); }
  template <class T>
  engine::Asset<T> GetAsset(const PoolLabel& poolLabel, std::string_view loadPath) {
    return engine::Resources::Load<T>(loadPath);
  }
};

}  // namespace Ludra
