/*
 * Shows the progress of a hunt's kill conditions in one of two forms, chosen by the location of
 * the first condition. Build clears both forms and makes one, and UpdateKillCondition then
 * refreshes whichever exists.
 */
#include "game/hud/hunt/hunt_icons.h"

#include "game/data/state/battle_data_source.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/targets/conditions/condition_manager.h"

void HuntIcons::Build(engine::Ref<engine::SceneObject> headParent, engine::Ref<engine::SceneObject> organParent) {
  // The members are emptied as the old icons go back to the pool, so a hunt without conditions
  // ends up with no icons at all.
  for (const auto& head : std::exchange(animalHeadIconData_UI, {})) PushWidget(head.root);
  if (const auto organ = std::exchange(animalOrganIconData_UI, std::nullopt)) PushWidget(organ->root);

  const auto conditions = BattleDataSource::Instance().KillConditions();
  if (conditions.empty()) return;
  if (const Location location = conditions.front()->location; location != Location::None) {
    animalOrganIconData_UI = AnimalOrganIconData_UI::Create(organParent, location);
  } else {
    animalHeadIconData_UI = AnimalHeadIconData_UI::CreateAll(headParent);
  }
}

void HuntIcons::DrawAhead() {
  const auto conditions = BattleDataSource::Instance().KillConditions();
  // Makes the same choice as Build, so the two tests must change together.
  if (!conditions.empty() && conditions.front()->location == Location::None) AnimalHeadIconData_UI::DrawHeadsAhead();
}

void HuntIcons::UpdateKillCondition() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  if (animalOrganIconData_UI) {
    int killed = 0, needed = 0;
    battle.GetKillCount(killed, needed);
    return animalOrganIconData_UI->UpdateText(killed, needed);
  }
  auto head = animalHeadIconData_UI.begin();
  for (const auto& condition : battle.KillConditions()) {
    // Heads are dealt out to the conditions in order. If the first needs 2 kills and has 1, and
    // the second needs 1 and has 0, the heads get true, false, false. Running out of heads ends
    // the loop early.
    for (int kill = 0; kill < condition->number && head != animalHeadIconData_UI.end(); ++kill, ++head) {
      head->UpdateShow(kill < condition->currentNumber, false);
    }
  }
}
