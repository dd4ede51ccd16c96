#pragma once

#include <vector>

#include "engine/asset/fields.h"
#include "engine/scene/component.h"

class AnimationPlayer;

/// The parts of a target's template that the game works with. Each may be left out.
struct TargetShapeData {
  /// Where to aim.
  engine::Ref<engine::SceneObject> center;
  /// Plays the row's `Hit` and `Death` clips.
  engine::Ref<engine::SceneObject> HitDeathNode;
  /// Plays the row's control clip, which moves the target.
  engine::Ref<engine::SceneObject> EventNodeName;
  engine::Ref<AnimationPlayer> aniPlayer;
  engine::Ref<engine::SceneObject> effectRoot;
  /// Carries the `HeadPointDraw`.
  engine::Ref<engine::SceneObject> headPoint;

  ENGINE_RECORD(center, HitDeathNode, EventNodeName, aniPlayer, effectRoot, headPoint);
};

/// On the root of every target's template.
class TargetData : public engine::Component {
 public:
  TargetShapeData shape;
  /// The id of the row that it was built from.
  int targetDataID = 0;
  std::vector<int> openRigiBody;
  std::vector<int> moveRigiBody;
  int TargetScoreAreaGroupID = 1;
  engine::Ref<engine::SceneObject> arrowScarParent;

 private:
  ENGINE_COMPONENT(TargetData, shape, targetDataID, openRigiBody, moveRigiBody, TargetScoreAreaGroupID,
                   arrowScarParent);
};
