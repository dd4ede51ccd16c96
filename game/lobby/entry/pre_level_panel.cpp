/*
 * Spawns one of two panel prefabs, depending on whether the player's test group uses level items,
 * and hands it the stage and the worker before returning it.
 */
#include "game/lobby/entry/pre_level_panel.h"

#include "engine/scene/object_template.h"
#include "game/data/features/contrast_test.h"

engine::Ref<PreLevelPanel> PreLevelPanel::Open(std::shared_ptr<StageWrapperData> wrapperData, StartWorker worker,
                                               engine::Ref<engine::SceneObject> parent) {
  const bool withItems = corvane::ContrastTest::IsUseLevelItem();
  // Each prefab must carry a component derived from PreLevelPanel.
  const auto panel = engine::Spawn(withItems ? "UnPack/LeveLEnterInfoForUseItem" : "UnPack/LeveLEnterInfo", parent)
                         ->Get<PreLevelPanel>();
  panel->showEnterView(std::move(wrapperData), std::move(worker));
  return panel;
}
