#pragma once

#include <array>

#include "game/ui/framework/single_class.h"
#include "game/ui/framework/ui_sub_controller.h"

namespace Ludra {

/// The root of the panels that open by tag: it holds their layers, updates them and passes messages on to them.
/// `Utils::CreatUICanvas` makes it, and it goes with its scene.
class UIBaseController : public SingleClass<UIBaseController> {
 public:
  /// Opens the panel whose class is registered for the tag. Except among overlays, that closes the layer's other one.
  void OpenControllerr(UITag tag);
  /// The class counts only when the tag is first opened.
  template <class T>
  void OpenControllerr(UITag tag) {
    Open(tag, &ControllerType::Make<T>);
  }
  /// Makes the panel ahead, hidden on its layer, so that opening it later costs only its showing, and what it shows
  /// can be readied meanwhile.
  void Ready(UITag tag);
  void CloseController(UITag tag);
  void CloseController(UISubController& controller);
  bool IsOpen(UITag tag) const;

  /// To the open panels, in the order in which they were opened.
  template <class... Args>
  void SendControllerMessage(UIMessageContent message, Args... args) {
    static_assert(((!std::is_same_v<Args, double> && !std::is_same_v<Args, const char*>) && ...),
                  "Messages carry float and std::string");
    for (size_t i = 0; i < p_activeControllerList.size(); ++i) {
      std::shared_ptr(p_activeControllerList[i])->AcceptMessage(message, args...);
    }
  }

  engine::Ref<engine::SceneObject> GetLayerTransform(UILayer layer) const;
  void SetActive(bool active) { Object().SetActive(active); }
  /// Tips are left as they are.
  void SetAllLayerAcitve(bool active);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  virtual engine::Ref<engine::SceneObject> CreateRoot(UITag tag);

 private:
  void Open(UITag tag, ControllerType::Factory make);
  std::shared_ptr<UISubController> CreatController(UITag tag, ControllerType::Factory make);
  engine::Ref<engine::SceneObject> CreateLayer(UILayer layer);

  std::vector<std::shared_ptr<UISubController>> p_activeControllerList;
  std::map<UITag, std::shared_ptr<UISubController>> p_createControllerDic;
  std::array<engine::Ref<engine::SceneObject>, 4> p_layerPointArray;
};

/// Tells the open panels, if the scene has any.
template <class... Args>
void SendUIMessage(UIMessageContent message, Args... args) {
  if (const auto root = UIBaseController::Instance()) root->SendControllerMessage(message, std::move(args)...);
}

}  // namespace Ludra

class UIMainController : public Ludra::UIBaseController {};
