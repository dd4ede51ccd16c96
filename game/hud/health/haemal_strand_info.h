#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class ObjectTemplate;
class RectTransform;
}  // namespace engine

/// A shielded target's bar, with a segment for each hit that it survives. It shows from the first hit to the last.
class HaemalStrandInfo : public engine::Component {
 public:
  void OnInit(int life);
  /// With the life that is left.
  void OnBeingHit(int mCurrHp);

 private:
  ENGINE_COMPONENT(HaemalStrandInfo, mContentBG, mTrans, spacing, goFX, shield, ani);

  void OnInitHaemalStrand(int count);
  void BreakShield();

  engine::Ref<engine::RectTransform> mContentBG;
  /// The first child of each is its fill.
  std::vector<engine::Ref<engine::SceneObject>> mTrans;
  float spacing = 16;
  engine::Asset<engine::ObjectTemplate> goFX;
  engine::Ref<engine::SceneObject> shield;
  engine::Ref<engine::ClipPlayer> ani;
};
