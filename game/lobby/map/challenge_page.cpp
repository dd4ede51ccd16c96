/*
 * Spawns a fixed grid of level cells once and binds them anew to each list of stages that the page
 * is given.
 */
#include "game/lobby/map/challenge_page.h"

#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/map/level_map.h"

ENGINE_REGISTER(ChallengePage);

void ChallengePage::OnCreate() {
  OnInit();
  for (int i = 0; i < NUMBER_OF_COLUMNS * NUMBER_OF_ROWS; ++i) {
    items.push_back(engine::Spawn(ChallengeItem::kTemplate, Content)->Get<ChallengeItem>());
  }
}

void ChallengePage::ConfigureCellData() {
  const auto* stages = DataAs<StageList>();
  if (!stages) return;
  for (size_t i = 0; i < items.size(); ++i) {
    // With 12 cells and 5 stages, cells 0 to 4 are set up and 5 to 11 are hidden.
    items[i]->Object().SetActive(i < stages->size());
    if (i < stages->size()) items[i]->ConfigureCellData((*stages)[i], currencyAniCtrl);
  }
}
