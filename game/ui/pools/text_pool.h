#pragma once

#include <deque>
#include <map>

#include "engine/scene/object_template.h"
#include "game/core/singleton.h"
#include "game/core/types/global_types.h"

/// Keeps floating currency texts for reuse, the oldest first.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  static ObjectPool& GetInstance() { return Instance(); }

  engine::Ref<engine::SceneObject> GetObj(GlobalTypes::CurrencyType type, const std::string& objName);
  void RecycleObj(GlobalTypes::CurrencyType type, const engine::Component& item);
  /// Forgets the idle texts, which their scene destroys.
  void OnClear() { pool.clear(); }

 private:
  std::map<GlobalTypes::CurrencyType, std::deque<engine::Ref<engine::SceneObject>>> pool;
};
