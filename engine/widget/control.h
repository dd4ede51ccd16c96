#pragma once

#include <functional>
#include <string>

#include "engine/widget/pointer.h"
#include "engine/widget/rect_transform.h"

namespace engine {

/// A widget that the player works: it is touched through the graphics at and beneath its object.
class Control : public Widget, public PressHandler {
 public:
  /// Replaces how the `sound` of controls is played, so that the game can apply its sound setting.
  static void SetSoundPlayer(std::function<void(const std::string& sound)> player);

  /// Running, `interactable`, and in no group that is not.
  bool IsUsable() const;
  /// How much smaller it is drawn now. The object's own scale is left alone, for clips and tweens.
  float DrawnScale() const;
  bool IsDrawnGrey() const { return !interactable && greyWhenOff; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void Verify() override;

  bool interactable = true;
  bool greyWhenOff = true;
  /// What it shrinks to while held. One as large as the screen never does.
  float pressScale = 0.93f;
  /// The path of the sound that it makes when used; empty for none.
  std::string sound;

 protected:
  void PlaySound() const;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(Control, interactable, greyWhenOff, pressScale, sound);

  float PressDepth() const;
  void SetHeld(bool value);

  bool held = false;
  float depthAtChange = 0;
  double changedAt = 0;
};

}  // namespace engine
