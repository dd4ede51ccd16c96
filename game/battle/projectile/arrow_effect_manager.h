#pragma once

#include <map>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace engine {
class SceneObject;
}

class DelayDisable;

enum class ArrowState { fly, hit };

/// The trails of a weapon's projectiles: one for each state, moved from shot to shot.
class ArrowEffectManager {
 public:
  /// Makes the trails, unless they are made already.
  void preLoadWhenArrowOK();
  void playArrowFx(ArrowState state, engine::Ref<engine::SceneObject> parent, engine::Vec3 offset);
  void stopArrowFx(ArrowState state);
  void ClearAll();

 private:
  std::map<ArrowState, engine::Ref<DelayDisable>> arrowFxCached;
  bool isPreloadFinshed = false;
};
