/*
 * Drives the dungeon map editing tool in its own scene and checks the two things it exports, the
 * text of kinds by place and the rows of cell data. Cells are numbered from 1, so the kind at
 * index 0 of an import belongs to cell 1.
 */
#include "game/devtools/dungeon/dungon_test_ctrl.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "game/devtools/dungeon/dungon_cell_test_ctrl.h"
#include "tests/support/expected_error.h"
#include "tests/support/playthrough.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapTool : public Playthrough {
 protected:
  // The scene needs a booted game, and the tool is looked up after a frame has run in the loaded
  // scene.
  void SetUp() override {
    game.Boot();
    engine::Scenes::LoadNow("DungonMapTest");
    game.RunFrames();
    tool = engine::Scenes::FindFirst<DungonTestCtrl>();
  }

  engine::Ref<DungonTestCtrl> tool;
};

TEST_F(MapTool, EmptyPlacesAreCellsWithoutAKind) {
  tool->ImportCell({7, 0, 5, 0, 8}, 1200);
  EXPECT_EQ(tool->GetDungonMapInfo(), "7|0|5|0|8");
  EXPECT_EQ(tool->GetBackgroundHeight(), 1200);
  EXPECT_EQ(tool->Cell(2)->GetDungonKindID(), 0);
  // Kind 0 still has a cell and therefore a row, unlike a deleted cell, which leaves a 0 in the
  // text but no row.
  EXPECT_EQ(tool->GetCellData().size(), 5u);
}

TEST_F(MapTool, ADeletedCellKeepsItsPlaceEmpty) {
  tool->ImportCell({1, 2, 3, 4}, 1200);
  for (const int cell : {2, 4}) {
    // Opening the panel on a cell selects it as the one that OnClickDelete removes.
    tool->OpenEditorPanel(cell, cell, "", "", "");
    tool->OnClickDelete();
  }
  EXPECT_EQ(tool->GetDungonMapInfo(), "1|0|3") << "later kinds stay at their cells' places, and nothing trails";
  const auto rows = tool->GetCellData();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].ID, 3);
}

TEST_F(MapTool, NewCellsTakeTheNextNumbersAndAnImportStartsAgain) {
  tool->ImportCell({1, 2}, 1200);
  tool->CreateCell(0, true);
  EXPECT_EQ(tool->Cell(3)->GetDungonKindID(), 0);
  EXPECT_THAT(tool->Cell(3)->OpenText(), IsEmpty());
  EXPECT_EQ(tool->GetDungonMapInfo(), "1|2|0");
  tool->ImportCell({4}, 600);
  EXPECT_EQ(tool->GetDungonMapInfo(), "4");
  // The import replaced the old cells, so number 2 no longer exists.
  EXPECT_FALSE(tool->Cell(2));
}

TEST_F(MapTool, AListThatIsNotNumbersStopsTheExport) {
  tool->ImportCell({1, 2, 3}, 1200);
  tool->Cell(2)->UpdateData(2, "3||4|", "", "x");
  ExpectedError error("not a cell number");
  // One bad list empties the whole export, the rows of cells 1 and 3 included.
  EXPECT_THAT(tool->GetCellData(), IsEmpty());
  tool->Cell(2)->UpdateData(2, "3||4|", "", "");
  // Empty pieces between the bars are skipped, so 3||4| reads as 3 and 4.
  EXPECT_THAT(tool->GetCellData()[1].openNumber, ElementsAre(3, 4));
}

}  // namespace
