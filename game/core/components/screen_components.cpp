/*
 * Fits objects to the screen and to their content, by offsets set once in the first frame and by
 * switching a canvas with its child count.
 */
#include "game/core/components/screen_components.h"

#include "engine/platform/device.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(FullScreenAdapter);
ENGINE_REGISTER(AutoActiveCanvasScaler);
ENGINE_REGISTER(CustomerImage);

void FullScreenAdapter::OnFirstFrame() {
  const engine::Ref<engine::RectTransform> trans = Get<engine::RectTransform>();
  if (!trans || !engine::Device::Facts().hasNotch) return;
  // The horizontal offsets are passed back unchanged.
  trans->SetOffsets({trans->OffsetMin().x, bottomOffset}, {trans->OffsetMax().x, topOffset});
}

void AutoActiveCanvasScaler::OnChildrenChanged() {
  const int children = Object().ChildCount();
  // The new count is stored before the switch, and a call with an unchanged count does nothing.
  if (std::exchange(knownChildren, children) != children) Object().SetActive(children > 0);
}
