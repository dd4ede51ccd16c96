#pragma once

#include "engine/scene/component.h"
#include "game/lobby/entry/stage_wrapper_data.h"

/// What the panels between a level's button and its battle have in common.
class PreLevelPanel : public engine::Component {
 public:
  /// Opens the panel of the player's A/B group.
  static engine::Ref<PreLevelPanel> Open(std::shared_ptr<StageWrapperData> wrapperData, StartWorker worker,
                                         engine::Ref<engine::SceneObject> parent = nullptr);

  /// Call once, right after the panel is made.
  virtual void showEnterView(std::shared_ptr<StageWrapperData> wrapperData, StartWorker worker) = 0;
  /// Enters without warning of a weak weapon.
  virtual void NoPopEnterLevel() = 0;
};
