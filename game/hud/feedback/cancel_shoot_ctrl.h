/*
 * Switches one tip on and off from two pairs of pointer events, with no state but the tip's own
 * visibility.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/widget/pointer.h"

namespace engine {
class Text;
}  // namespace engine

/// Shows a tip while the finger is where letting go cancels the shot.
class CancelShootCtrl : public engine::Component, public engine::PressHandler, public engine::HoverHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override { cancelTips->SetActive(true); }
  // A finger that went down elsewhere and slides in sends no press here, so entering has to show
  // the tip too.
  void OnPointerEnter(const engine::PointerEvent&) override { cancelTips->SetActive(true); }
  void OnPointerUp(const engine::PointerEvent&) override { cancelTips->SetActive(false); }
  void OnPointerExit(const engine::PointerEvent&) override { cancelTips->SetActive(false); }

 private:
  ENGINE_COMPONENT(CancelShootCtrl, cancelAndroid, cancelIOS, cancelTips, cancelTipsTxt);

  void OnCreate() override;

  engine::Ref<engine::Text> cancelAndroid, cancelIOS, cancelTipsTxt;
  // Used without a check, so it must be set, unlike the labels.
  engine::Ref<engine::SceneObject> cancelTips;
};
