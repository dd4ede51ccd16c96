/*
 * Places targets in a scene and checks the rows that the layout camera tool writes for targets,
 * target groups and the camera pose. A save does two jobs: it writes the moves of targets that
 * already have a row, and it numbers new ones upwards from a typed first id. The tests read the
 * written files back as text and look at the row id kept on each target, where 0 means not saved
 * yet.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/scene/object_template.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/layout/camera_move_controller.h"
#include "game/devtools/layout/config_editor.h"
#include "game/targets/model/target_data.h"
#include "tests/support/expected_error.h"
#include "tests/support/playthrough.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class LayoutCamera : public Playthrough {
 protected:
  // The fields are set before the first frame, so the controller starts with its level and group
  // in place.
  explicit LayoutCamera(int level = 3) {
    game.Boot();
    group = engine::SceneObject::Create("TargetGroup");
    tool = engine::SceneObject::Create("Camera")->Add<CameraMoveController>();
    tool->layoutScene = true;
    tool->mLevelID = level;
    tool->mTargetGroup = group;
    game.RunFrames();
  }

  engine::Ref<engine::SceneObject> Place(std::string_view resource, engine::Vec3 at,
                                         engine::Ref<engine::SceneObject> parent = nullptr) {
    const auto target = engine::Resources::Require<engine::ObjectTemplate>(std::string("Prefabs/Targets/Normal/") +
                                                                           std::string(resource))
                            ->Instantiate(parent ? parent : group);
    target->SetLocalPosition(at);
    return target;
  }

  // An empty first id saves the moves of known targets and gives no new ones a row.
  void Save(std::string firstId) {
    tool->mTargetId = std::move(firstId);
    tool->SaveTargets();
  }

  static int RowId(const engine::Ref<engine::SceneObject>& target) { return target->Get<TargetData>()->targetDataID; }
  // A file that was not written reads as empty text, so a test can compare it without a check of
  // its own.
  static std::string File(std::string_view table) {
    return engine::ReadFile(corvane::ConfigEditor::Folder() / (std::string(table) + ".yaml")).value_or("");
  }

  engine::Ref<engine::SceneObject> group;
  engine::Ref<CameraMoveController> tool;
};

TEST_F(LayoutCamera, ASecondSaveHandsOverTheMovesOfTargetsSavedInTheFirst) {
  // New targets are numbered in the order they were placed: 10501, then 10502. The distance sign
  // placed after them gets no row.
  const auto near = Place("Plate", {1, 0, 20}), far = Place("PlateLarge", {-2, 0, 40});
  Place("voddistancesign@25", {0, 0, 25});
  Save("10501");
  EXPECT_EQ(RowId(near), 10501);
  EXPECT_EQ(RowId(far), 10502);

  far->SetLocalPosition({-3, 0, 48});
  // The distance is divided by this factor on saving: 48 / 2 gives PosZ 24, while PosX stays at
  // -3.
  tool->fovAspect = 2;
  Save("");
  EXPECT_THAT(File("TargetData"), HasSubstr("{ID: 10502, ResourceName: \"PlateLarge\", Life: 1, PosX: -3, PosY: 0, "
                                            "PosZ: 24, Scale: 1"));
  EXPECT_THAT(File("TargetData"), Not(HasSubstr("voddistancesign")));
  EXPECT_THAT(File("TargetGroup"), HasSubstr("GroupID: 3, TargetID: 10502}"));
}

// A clash on the first id must leave all new targets without a row, even the one that would have
// received a free number.
TEST_F(LayoutCamera, AnIdThatIsTakenIsNamedAndLeavesTheNewTargetsUnsaved) {
  Place("Plate", {1, 0, 20});
  Save("10501");
  const auto late = Place("Plate", {2, 0, 30}), later = Place("PlateLarge", {3, 0, 35});
  {
    ExpectedError error("The target id 10501 is taken");
    Save("10501");
    EXPECT_EQ(error.Count(), 2);
  }
  EXPECT_EQ(RowId(late), 0);
  EXPECT_EQ(RowId(later), 0);
  EXPECT_EQ(tool->saveTargetIndex, 0);

  // Ids from the loaded tables count as taken too, not just those saved in this session.
  const int loaded = Tables().TargetData.back().ID;
  ExpectedError error(engine::Format("The target id {0} is taken", loaded));
  Save(std::to_string(loaded));
  EXPECT_EQ(RowId(late), 0);
}

TEST_F(LayoutCamera, SavesOnlyGroupChildrenAndNothingBelowTheFirstId) {
  const auto stray = Place("Plate", {0, 0, 10}, engine::SceneObject::Create("Elsewhere"));
  // This parent is another object than the tool's own group and merely shares its name. Its child
  // is still saved as 10700 below, so the name of the parent decides.
  const auto lookalike = Place("Plate", {0, 0, 12}, engine::SceneObject::Create("TargetGroup"));
  // An id below the lowest one allowed for new targets writes no file at all.
  Save("10000");
  EXPECT_EQ(File("TargetData"), "");
  Save("");
  EXPECT_EQ(RowId(lookalike), 0);
  Save("10700");
  EXPECT_EQ(RowId(stray), 0);
  EXPECT_EQ(RowId(lookalike), 10700);
  // Text that is no number throws instead of counting as an empty field.
  EXPECT_THROW(Save("ten"), std::invalid_argument);

  // A typed first id below the first free one stops the whole save, the moves of saved targets included.
  lookalike->SetLocalPosition({0, 0, 13});
  Save("0");
  EXPECT_THAT(File("TargetData"), Not(HasSubstr("PosZ: 13")));
  Save("");
  EXPECT_THAT(File("TargetData"), HasSubstr("PosZ: 13"));
}

// Uses a level whose first saved group row gets the first number of its block, 77 * 10000 + 1 =
// 770001.
class LayoutGroups : public LayoutCamera {
 protected:
  LayoutGroups() : LayoutCamera(77) {}
};

TEST_F(LayoutGroups, NumberNewGroupRowsAboveTheHighestOfTheLevelsBlock) {
  Place("Plate", {0, 0, 10});
  Save("10601");
  EXPECT_THAT(File("TargetGroup"), HasSubstr("{ID: 770001, GroupID: 77, TargetID: 10601}"));

  auto& rows = const_cast<std::vector<corvane::TargetGroupDefine>&>(Tables().TargetGroup);
  // The numbering goes on from the highest id, not from the count of rows: after 770040 come
  // 770041 and 770042. The row of level 78 is higher still but lies in another block and must not
  // count.
  rows.push_back({.ID = 770040, .GroupID = 77, .TargetID = 5});
  rows.push_back({.ID = 780009, .GroupID = 78, .TargetID = 5});
  Place("Plate", {1, 0, 10});
  Place("Plate", {2, 0, 10});
  Save("10611");
  EXPECT_THAT(File("TargetGroup"), HasSubstr("{ID: 770041, GroupID: 77, TargetID: 10611}"));
  EXPECT_THAT(File("TargetGroup"), HasSubstr("{ID: 770042, GroupID: 77, TargetID: 10612}"));
}

TEST_F(LayoutCamera, SavesTheCameraPoseWithTheShadowLabelAsZero) {
  tool->Object().SetPosition({1, 2, 3});
  tool->Object().SetLocalEuler({10, 20, 0});
  tool->SaveCamera();
  EXPECT_THAT(File("Level"), HasSubstr("{ID: 3, posX: 1, posY: 2, posZ: 3, rotX: 10, rotY: 20, rotZ: 0, fov: 50, "
                                       "shadowPlane: 0}"));
  // The field of view is kept as text and parsed on saving, so a word in it makes the save throw.
  tool->mFov = "wide";
  EXPECT_THROW(tool->SaveCamera(), std::invalid_argument);
}

}  // namespace
