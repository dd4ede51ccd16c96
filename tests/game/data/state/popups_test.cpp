/*
 * Checks that score popups appear only for points that the camera can see. Eye() builds a camera,
 * a canvas and a counting panel, and has to run before BattleDataSource is asked for anything.
 * Each point is then tried twice: directly through CreatTextUI, which returns the popup, and
 * through the battle calls, whose messages reach the panel and raise its counters.
 */
#include <gtest/gtest.h>

#include "engine/asset/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "game/battle/records/location.h"
#include "game/data/state/battle_data_source.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/ui/framework/global_constans.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"
#include "tests/support/frames.h"

namespace {

using engine::Vec3;

// The panel is created by its type and the test gets no handle on it, so the counts live outside
// it. They are not reset; the test compares differences.
int hitPopups = 0;
int goldPopups = 0;

/// Stands for the hunt and timed-level panels: it only counts the popups that it is asked for.
class PopupCounter : public Ludra::UISubController {
  Ludra::UILayer layer() const override { return Ludra::UILayer::Overlay; }
  void Init(engine::Ref<engine::SceneObject> root) override {
    UISubController::Init(root);
    AddMessage(Ludra::UIMessageContent::AddHitUI, [](const std::string&) { ++hitPopups; });
    AddMessage(Ludra::UIMessageContent::AddGoldUI, [] { ++goldPopups; });
  }
};

/// An eye at the origin looking along z, with the battle's HUD above it.
engine::Ref<engine::Camera> Eye() {
  engine::Screen::SetSize(640, 1136);
  const auto eye = engine::SpawnFromText("{tag: MainCamera, Camera: {fieldOfView: 50}}")->Get<engine::Camera>();
  // The panel is opened by its tag, so a resource must be defined under that tag's path
  // beforehand.
  engine::Resources::Define("path: " + Ludra::GlobalConstans::uiPathDic(Ludra::UITag::FrisbeeUI) + "\nrect: fill");
  Ludra::Utils::CreatUICanvas();
  Ludra::UIBaseController::Instance()->OpenControllerr<PopupCounter>(Ludra::UITag::FrisbeeUI);
  // CreatHitUI and HitTarget take no camera argument, so they depend on this one.
  BattleDataSource::Instance().mainCamera = eye;
  RunFrames();
  return eye;
}

// Projection divides by depth, so a point behind the eye lands mirrored on the screen: 4 / 20 =
// 0.2 but 4 / -20 = -0.2. Without a depth check it would look like a normal point on the other
// side, and at the eye the division has no result.
TEST(ScorePopups, ShowOnlyForPointsInFrontOfTheEye) {
  const auto eye = Eye();
  const struct {
    const char* where;
    Vec3 point;
    bool shown;
    /// Which side of the screen's middle the popup rises on, when it shows.
    int side;
  } cases[] = {
      {"ahead", {0, 0, 20}, true, 0},
      {"ahead, to the right", {4, 1, 20}, true, 1},
      {"ahead, to the left", {-4, 1, 20}, true, -1},
      {"behind, to the right", {4, 1, -20}, false, 0},
      {"behind, to the left", {-4, -1, -20}, false, 0},
      {"at the eye", {0, 0, 0}, false, 0},
      {"short of the near plane", {0, 0, 0.2f}, false, 0},
      {"beside, a little behind", {30, 0, -0.5f}, false, 0},
  };
  for (const auto& c : cases) {
    const CreatUIData popup = BattleDataSource::CreatTextUI("+5", c.point, eye);
    EXPECT_EQ(static_cast<bool>(popup.target), c.shown) << c.where;
    if (popup.target && c.shown) {
      // Guarded because the expectation above does not stop the test, and there may be no popup to
      // read.
      const float x = popup.target->LocalPosition().x;
      // One unit either way counts as the middle, which leaves room for rounding.
      EXPECT_EQ(x > 1 ? 1 : x < -1 ? -1 : 0, c.side) << c.where;
    }

    const int hitsBefore = hitPopups, goldBefore = goldPopups;
    BattleDataSource::Instance().CreatHitUI(30, c.point, true, Location::Head);
    BattleDataSource::Instance().HitTarget(10, c.point);
    EXPECT_EQ(hitPopups - hitsBefore, c.shown ? 1 : 0) << c.where;
    EXPECT_EQ(goldPopups - goldBefore, c.shown ? 1 : 0) << c.where;
  }
}

}  // namespace
