#pragma once

#include "game/targets/model/animation_player.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

/// Keeps its object from turning with the target.
class TargetShadow : public engine::Component {
 private:
  ENGINE_COMPONENT(TargetShadow);

  void OnFirstFrame() override { original_Rot = Object().Rotation(); }
  void OnLateFrame() override { Object().SetRotation(original_Rot); }

  engine::Quat original_Rot;
};

/// A target that only walks to one place.
class TargetStateManager : public AnimationPlayer {
 public:
  void UpdateTargets();

 private:
  ENGINE_COMPONENT(TargetStateManager, navAgents, targetTrans, animator);

  void OnFirstFrame() override { UpdateTargets(); }

  engine::Ref<engine::NavAgent> navAgents;
  engine::Ref<engine::SceneObject> targetTrans;
  engine::Ref<engine::Animator> animator;
};
