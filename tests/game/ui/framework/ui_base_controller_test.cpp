/*
 * Opens and closes panels through UIBaseController and follows their roots through clips, layers,
 * messages and the object pool. Open defines a panel's prefab, makes sure of a canvas and then
 * asks the controller for the panel. Its Init notes the root in roots and registers a handler that
 * writes to heard, and the tests read both.
 */
#include "game/ui/framework/ui_base_controller.h"

#include <gtest/gtest.h>

#include "engine/asset/resources.h"
#include "engine/widget/canvas.h"
#include "game/ui/framework/global_constans.h"
#include "game/ui/framework/ludra_utils.h"
#include "tests/support/frames.h"

namespace Ludra {
namespace {

std::map<UITag, engine::Ref<engine::SceneObject>> roots;
std::vector<float> heard;

// Tag and layer are template arguments, so each panel in the tests is a type of its own. The In
// clip lasts 0.2 seconds and the Out clip 0.4.
template <UITag tag, UILayer where>
class Panel : public UISubController {
  UILayer layer() const override { return where; }
  std::string_view p_enterAnimationName() const override { return "In"; }
  std::string_view p_exitAnimationName() const override { return "Out"; }
  void Init(engine::Ref<engine::SceneObject> root) override {
    UISubController::Init(roots[tag] = root);
    AddMessage(UIMessageContent::UpdateAlertTimer, [](float seconds) { heard.push_back(seconds); });
  }
};

template <UITag tag, UILayer where>
void Open() {
  engine::Resources::Define("path: " + GlobalConstans::uiPathDic(tag) + R"(
rect: fill
clips: {In: {scale: [[0, 0], [0.2, 1]]}, Out: {scale: [[0, 1], [0.4, 0.5]]}})");
  Utils::CreatUICanvas();
  UIBaseController::Instance()->OpenControllerr<Panel<tag, where>>(tag);
}

TEST(Panels, ANormalOneReplacesAnotherOnceItsExitClipHasPlayed) {
  Open<UITag::BattleNormal, UILayer::Noraml>();
  RunSeconds(0.3f);
  Open<UITag::BattleTimer, UILayer::Noraml>();
  RunSeconds(0.1f);
  // The panel counts as closed at once, while its root stays visible for the exit clip. After 0.1
  // seconds that clip is a quarter through, 1 - 0.5 / 4 = 0.875, and the new panel is half grown.
  EXPECT_FALSE(UIBaseController::Instance()->IsOpen(UITag::BattleNormal));
  EXPECT_TRUE(roots[UITag::BattleNormal]->IsActiveInScene());
  EXPECT_NEAR(roots[UITag::BattleNormal]->LocalScale().x, 0.875f, 0.05f);
  EXPECT_NEAR(roots[UITag::BattleTimer]->LocalScale().x, 0.5f, 0.1f);
  RunSeconds(0.4f);
  EXPECT_EQ(roots[UITag::BattleNormal]->Parent()->Name(), "ObjectPool");
  EXPECT_TRUE(roots[UITag::BattleTimer]->IsActiveInScene());
}

TEST(Panels, OverlaysStackUnderATipAndOnlyOpenOnesHearMessagesOfTheirOwnTypes) {
  Open<UITag::FailReason, UILayer::Tip>();
  Open<UITag::FrisbeeUI, UILayer::Overlay>();
  Open<UITag::FrisbeeUIChild, UILayer::Overlay>();
  // The tip was opened first and is still drawn last, so the layer decides before the order of
  // opening.
  EXPECT_EQ(engine::Canvas::AllInDrawOrder().back(), engine::Canvas::Of(*roots[UITag::FailReason]));
  SendUIMessage(UIMessageContent::UpdateAlertTimer, 1.0f);
  // An int does not reach a handler that takes a float, so this 2 is missing from heard. The 1
  // arrives three times, and the 3 twice because one panel has closed.
  SendUIMessage(UIMessageContent::UpdateAlertTimer, 2);
  UIBaseController::Instance()->CloseController(UITag::FrisbeeUI);
  SendUIMessage(UIMessageContent::UpdateAlertTimer, 3.0f);
  EXPECT_EQ(heard, (std::vector<float>{1, 1, 1, 3, 3}));
}

TEST(Panels, ReopeningDuringOrAfterTheExitClipShowsTheSameRoot) {
  Open<UITag::BattleNormal, UILayer::Noraml>();
  const auto root = roots[UITag::BattleNormal];
  // The first wait ends halfway through the 0.4 second exit clip, the second after it. In both
  // cases the scale must return to exactly 1, with nothing left over from the exit.
  for (const float secondsClosed : {0.2f, 1.0f}) {
    UIBaseController::Instance()->CloseController(UITag::BattleNormal);
    RunSeconds(secondsClosed);
    Open<UITag::BattleNormal, UILayer::Noraml>();
    RunSeconds(1);
    EXPECT_TRUE(root->IsActiveInScene()) << secondsClosed;
    EXPECT_EQ(root->LocalScale().x, 1);
  }
}

}  // namespace
}  // namespace Ludra
