#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"
#include "game/ui/framework/ui_types.h"

namespace Ludra {

/// The root of the panels that open by tag.
class UIBaseController : public engine::Component {
 public:
  /// Empty in a scene without panels.
  static engine::Ref<UIBaseController> Instance() { return nullptr; }

  /// Opens the panel whose class is registered for the tag.
  void OpenControllerr(UITag tag) { NotBuilt("UIBaseController::OpenControllerr"); }
  void CloseController(UITag tag) { NotBuilt("UIBaseController::CloseController"); }
  template <class... Args>
  void SendControllerMessage(UIMessageContent message, Args... args) {
    NotBuilt("UIBaseController::SendControllerMessage");
  }
  engine::Ref<engine::SceneObject> GetLayerTransform(UILayer layer) const {
    NotBuilt("UIBaseController::GetLayerTransform");
    return nullptr;
  }
};

/// Tells the open panels, if the scene has any.
template <class... Args>
void SendUIMessage(UIMessageContent message, Args... args) {
  if (const auto root = UIBaseController::Instance()) root->SendControllerMessage(message, std::move(args)...);
}

}  // namespace Ludra
