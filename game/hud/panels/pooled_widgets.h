#pragma once

#include "game/ui/pools/object_pool.h"

/// A pooled instance of a tag's template, unturned and unscaled at a place in its parent.
template <class Tag>
engine::Ref<engine::SceneObject> PopWidget(Tag tag, const engine::Ref<engine::SceneObject>& parent,
                                           engine::Vec2 at = {}) {
  const engine::Ref<engine::SceneObject> widget = Ludra::ObjectPool::Ensure().Pop(tag);
  widget->SetParent(parent, engine::Keep::LocalPose);
  widget->ResetLocalPose();
  widget->SetLocalPosition({at, 0});
  return widget;
}

/// Gives it back, unless the pool has gone with its scene.
inline void PushWidget(const engine::Ref<engine::SceneObject>& widget) {
  if (const auto pool = Ludra::ObjectPool::Instance()) pool->Push(widget);
}
