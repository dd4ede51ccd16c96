/*
 * Lends out scene objects and takes them back, sorted by pool type and key. Pop reuses an idle
 * instance or instantiates a template, then records the loan by object id; Push looks that record
 * up to learn where the object belongs. The record of loans is static, so an object popped from
 * one pool can be pushed to a later one and still be filed correctly.
 */
#include "game/ui/pools/object_pool.h"

#include <stdexcept>

#include "game/ui/framework/global_constans.h"

namespace Ludra {

ObjectPool& ObjectPool::Ensure() {
  return Instance() ? *Instance() : *engine::SceneObject::Create("ObjectPool")->Add<ObjectPool>();
}

engine::Ref<engine::SceneObject> ObjectPool::ChildPool::Pop(const std::string& key, std::string_view loadPath) {
  // An idle object may have been destroyed meanwhile, so empty references are discarded until a
  // live one turns up.
  for (auto& idle = s_instanceDic[key]; !idle.empty();) {
    const engine::Ref<engine::SceneObject> object = idle.back();
    idle.pop_back();
    if (object) return object;
  }
  auto& original = s_prefabDic[key];
  if (!original) original = engine::Resources::Require<engine::ObjectTemplate>(loadPath);
  return original->Instantiate();
}

engine::Ref<engine::SceneObject> ObjectPool::Pop(const PoolLabel& poolLabel, std::string_view loadPath) {
  const engine::Ref<engine::SceneObject> object = s_pool[poolLabel.poolType].Pop(poolLabel.key, loadPath);
  if (!object) return nullptr;
  // An id still on loan makes emplace fail, which throws rather than overwrite the earlier label.
  if (!s_poolObjectLableDic.emplace(object->Id(), Loan{object, poolLabel}).second) {
    throw std::logic_error(object->Path() + " is handed out already");
  }
  object->SetActive(true);
  return object;
}

engine::Ref<engine::SceneObject> ObjectPool::Pop(UITag tag, PoolType poolType) {
  return Pop({poolType, engine::EnumName(tag)}, GlobalConstans::uiPathDic(tag));
}

engine::Ref<engine::SceneObject> ObjectPool::Pop(PrefabTag tag, PoolType poolType) {
  return Pop({poolType, engine::EnumName(tag)}, GlobalConstans::PrefabPathDic(tag));
}

void ObjectPool::Push(engine::Ref<engine::SceneObject> object) {
  if (!object) return;
  // Taking the entry out ends the loan, so the next Pop of this object can record a new one.
  const auto loan = s_poolObjectLableDic.extract(object->Id());
  const PoolLabel label = loan ? loan.mapped().label : PoolLabel{PoolType::Normal, object->Name()};
  object->SetActive(false);
  // Its own pose, or it would come back with the scale of the canvas or target that it was shown on.
  object->SetParent(&Object(), engine::Keep::LocalPose);
  s_pool[label.poolType].s_instanceDic[label.key].push_back(std::move(object));
}

void ObjectPool::Clear(PoolType poolType) {
  // The type's entry is swapped for an empty one first, so that nothing done during destruction
  // can alter the map being walked. Objects on loan are untouched.
  for (const ChildPool dropped = std::exchange(s_pool[poolType], {}); const auto& [key, idle] : dropped.s_instanceDic) {
    for (const auto& object : idle) {
      if (object) object->DestroyNow();
    }
  }
}

void ObjectPool::OnDestroy() {
  SingleClass::OnDestroy();
  // Loans of living objects stay, so that a later pool still knows their labels.
  std::erase_if(s_poolObjectLableDic, [](const auto& entry) { return !entry.second.object; });
}

}  // namespace Ludra
