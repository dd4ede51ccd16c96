/*
 * Switches the edge arrows when a TouchEdgeTipPanelShowSet message arrives, and registers the
 * controller under its UI tag through a namespace-scope constant.
 */
#include "game/battle/aiming/touch_edge.h"
#include "game/ui/framework/ui_sub_controller.h"

/// Arrows at the edge of the screen at which the aiming finger rests.
class TouchEdgeTipPanelController : public Ludra::UISubController {
 public:
  using ShowType = TouchEdge;

  Ludra::UILayer layer() const override { return Ludra::UILayer::Overlay; }

  void Init(engine::Ref<engine::SceneObject> root) override {
    UISubController::Init(root);
    AddMessage(Ludra::UIMessageContent::TouchEdgeTipPanelShowSet, [this](ShowType side) { Show(side); });
  }

  // Both arrows are set on each call, so a new side clears the old one, and a value other than
  // Left or Right hides both.
  void Show(ShowType showType) {
    Child("Left")->SetActive(showType == ShowType::Left);
    Child("Right")->SetActive(showType == ShowType::Right);
  }
};

namespace {

const auto kRegistered = Ludra::ControllerType::Of<TouchEdgeTipPanelController>(Ludra::UITag::TouchEdgeTipPanel);

}  // namespace
