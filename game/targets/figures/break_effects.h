#pragma once

#include "engine/scene/component.h"

/// On the burst of gold that a monster leaves.
class GoldExplodController : public engine::Component {
 private:
  ENGINE_COMPONENT(GoldExplodController, goldCollison);

  void OnFirstFrame() override;

  /// Kept on the ground beneath the burst.
  engine::Ref<engine::SceneObject> goldCollison;
};

/// Boards that fly apart: the object's children.
class WoodBreakEffectController : public engine::Component {
 public:
  static void WoodBreakEffect(float defaultForce, engine::Vec3 pos, float woodScale);
  /// The object is destroyed soon after.
  void Explode(float force);

 private:
  ENGINE_COMPONENT(WoodBreakEffectController);
};
