/*
 * Queues idle texts by currency type alone; objName matters only when the queue is empty and a new
 * text has to be spawned.
 */
#include "game/ui/pools/text_pool.h"

engine::Ref<engine::SceneObject> ObjectPool::GetObj(GlobalTypes::CurrencyType type, const std::string& objName) {
  auto& idle = pool[type];
  if (idle.empty()) {
    const auto made = engine::Spawn("UnPack/" + objName);
    made->SetName(objName);
    return made;
  }
  const auto oldest = idle.front();
  idle.pop_front();
  oldest->SetActive(true);
  return oldest;
}

void ObjectPool::RecycleObj(GlobalTypes::CurrencyType type, const engine::Component& item) {
  item.Object().SetActive(false);
  pool[type].emplace_back(&item.Object());
}
