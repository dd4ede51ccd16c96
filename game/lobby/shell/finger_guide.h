#pragma once

#include "engine/scene/component.h"

/// The tutorial hand, of which there is one at a time.
class FingerGuide {
 public:
  enum class FingerDirection { Left, Right };

  static void ShowGuideHand(engine::Ref<engine::SceneObject> guideParent, engine::Vec3 pos, FingerDirection dir,
                            bool isWorldPos);
  static void CloseGuid();

 private:
  static inline engine::Ref<engine::SceneObject> s_guidObject;
};
