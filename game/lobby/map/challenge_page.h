#pragma once

#include <vector>

#include "game/ui/lists/scrollable_cell.h"

class ChallengeItem;

/// A grid of level cells in a scrolling list, whose data item is a `StageList`.
class ChallengePage : public ScrollableCell {
 public:
  void ConfigureCellData() override;
  int CellCount() const { return NUMBER_OF_COLUMNS * NUMBER_OF_ROWS; }

 private:
  ENGINE_COMPONENT(ChallengePage, Content, NUMBER_OF_COLUMNS, NUMBER_OF_ROWS);

  void OnCreate() override;

  engine::Ref<engine::SceneObject> Content;
  int NUMBER_OF_COLUMNS = 1, NUMBER_OF_ROWS = 1;
  std::vector<engine::Ref<ChallengeItem>> items;
};
