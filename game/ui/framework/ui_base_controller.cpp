/*
 * Makes panels by tag, stacks them on four layers and drives those that are open. An opening runs
 * from the tag to a factory, then a root object from the pool, the panel's `Init`, its layer and
 * at last `Enter`. Made panels stay in `p_createControllerDic` after closing, so the next opening
 * reuses them. `p_activeControllerList` holds just the open ones, and both frame updates and
 * messages walk it.
 */
#include "game/ui/framework/ui_base_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/widget/canvas.h"
#include "game/core/components/screen_components.h"
#include "game/ui/pools/object_pool.h"

namespace Ludra {
namespace {

// The root stands far from the origin, where a canvas much nearer than a metre is finer than a float can place.
constexpr std::array s_planeDistanceArray = {100.0f, 50.0f, 2.0f, 1.0f};

}  // namespace

void UIBaseController::OnCreate() {
  SingleClass::OnCreate();
  // A second root has destroyed itself in the base call, and must not build another set of layers.
  if (!IsAlive()) return;
  Object().SetLayer(engine::LayerNamed("UI"));
  for (size_t i = 0; i < p_layerPointArray.size(); ++i) p_layerPointArray[i] = CreateLayer(static_cast<UILayer>(i));
}

engine::Ref<engine::SceneObject> UIBaseController::CreateLayer(UILayer layer) {
  const auto object = engine::SceneObject::Create(engine::EnumName(layer), &Object());
  object->SetLayer(Object().Layer());
  const auto canvas = object->Add<engine::Canvas>();
  // One enum value sets both the order and the distance: layer 0 lies 100 units from the camera,
  // layer 3 only 1. It also indexes the layer array, so the values must run from 0 to 3.
  canvas->sortingOrder = static_cast<int>(layer);
  canvas->planeDistance = s_planeDistanceArray[static_cast<size_t>(layer)];
  canvas->SetCamera(Get<engine::Camera>());
  object->Add<AutoActiveCanvasScaler>();
  object->SetActive(false);
  return object;
}

void UIBaseController::OnDestroy() {
  SingleClass::OnDestroy();
  // Others may still share these panels, so they are marked destroyed by hand. No `Exit` runs
  // here.
  for (const auto& [tag, controller] : p_createControllerDic) {
    controller->CleraMessage();
    controller->MarkDestroyed();
  }
  p_activeControllerList.clear();
  p_createControllerDic.clear();
}

void UIBaseController::OnFrame() {
  // By index, with the size read each time, because a panel's `OnFrame` may open or close panels.
  // The copied pointer keeps the panel alive through its own closing.
  for (size_t i = 0; i < p_activeControllerList.size(); ++i) {
    const std::shared_ptr controller = p_activeControllerList[i];
    if (controller->viewState() == ViewState::Play) engine::Guarded(controller.get(), [&] { controller->OnFrame(); });
  }
}

// An unregistered tag yields a null factory, which throws in `CreatController` unless the panel
// has already been made.
void UIBaseController::OpenControllerr(UITag tag) { Open(tag, ControllerType::Registered()[tag].make); }

void UIBaseController::Open(UITag tag, ControllerType::Factory make) {
  const std::shared_ptr controller = CreatController(tag, make);
  if (IsOpen(tag)) return;
  const UILayer layer = controller->layer();
  if (layer != UILayer::Overlay) {
    // Walks a copy, since each closing alters the list and an `OnExit` may alter it further.
    for (const auto open = p_activeControllerList; const auto& other : open) {
      if (other->layer() == layer) CloseController(*other);
    }
  }
  // Listed before `Enter`, so that an `OnEnter` which closes the panel or sends a message finds it
  // open.
  p_activeControllerList.push_back(controller);
  controller->SetTransform(GetLayerTransform(layer));
  controller->Enter();
}

void UIBaseController::Ready(UITag tag) {
  // A panel made earlier may be open now, and going on would hide it.
  if (p_createControllerDic.contains(tag)) return;
  const std::shared_ptr controller = CreatController(tag, ControllerType::Registered()[tag].make);
  controller->SetTransform(GetLayerTransform(controller->layer()));
  controller->Root()->SetActive(false);
}

std::shared_ptr<UISubController> UIBaseController::CreatController(UITag tag, ControllerType::Factory make) {
  if (const auto made = p_createControllerDic.find(tag); made != p_createControllerDic.end()) return made->second;
  if (!make) throw std::runtime_error("No panel is registered for " + engine::EnumName(tag));
  const std::shared_ptr controller = make();
  // Stored only after `Init` succeeds: if a widget is missing and it throws, the next opening
  // starts afresh.
  controller->Init(CreateRoot(tag));
  return p_createControllerDic[tag] = controller;
}

engine::Ref<engine::SceneObject> UIBaseController::CreateRoot(UITag tag) {
  return ObjectPool::Ensure().Pop(tag, PoolType::Normal);
}

void UIBaseController::CloseController(UITag tag) {
  if (IsOpen(tag)) CloseController(*p_createControllerDic.at(tag));
}

void UIBaseController::CloseController(UISubController& controller) {
  const auto found =
      std::ranges::find(p_activeControllerList, &controller, [](const auto& open) { return open.get(); });
  if (found == p_activeControllerList.end()) return;
  // Off the list first, because its `OnExit` may open and close panels, itself among them.
  const std::shared_ptr closing = *found;
  p_activeControllerList.erase(found);
  closing->Exit();
}

bool UIBaseController::IsOpen(UITag tag) const {
  const auto made = p_createControllerDic.find(tag);
  // Being made is not enough, as closed panels stay in the map.
  return made != p_createControllerDic.end() && std::ranges::count(p_activeControllerList, made->second) > 0;
}

engine::Ref<engine::SceneObject> UIBaseController::GetLayerTransform(UILayer layer) const {
  return p_layerPointArray[static_cast<size_t>(layer)];
}

void UIBaseController::SetAllLayerAcitve(bool active) {
  for (const UILayer layer : {UILayer::Noraml, UILayer::Overlay, UILayer::Popup}) {
    GetLayerTransform(layer)->SetActive(active);
  }
}

}  // namespace Ludra
