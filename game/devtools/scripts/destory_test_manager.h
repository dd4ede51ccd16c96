#pragma once

#include "engine/scene/component.h"

namespace Qel::Test {

/// The object watched by a `DestoryTestManager`.
class PluginDestoryObject : public engine::Component {
 public:
  /// Moves the object to the world's origin.
  void restoreTrans();

 protected:
  void OnFirstFrame() override { trans = &Object(); }

 private:
  ENGINE_COMPONENT(PluginDestoryObject);

  engine::Ref<engine::SceneObject> trans;
};

/// Tries a delayed destruction followed by a later call on what was destroyed, which must then do nothing.
class DestoryTestManager : public engine::Component {
 public:
  static constexpr float kDestroySeconds = 3, kCallSeconds = 5;

  void Call();

  engine::Ref<PluginDestoryObject> pObj;

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(DestoryTestManager, pObj);
};

}  // namespace Qel::Test
