#pragma once

#include "engine/render/camera.h"

/// Goes on a scope's lens, whose surround hides the rest of the screen: while all of it is opaque, the cameras drawn
/// beneath the lens's own draw only within its rectangle, since nothing else of what they see would show.
class LensWindow : public engine::Component {
 protected:
  void OnLateFrame() override;
  void OnDisable() override { Release(); }

 private:
  ENGINE_COMPONENT(LensWindow);

  void Release();

  std::vector<engine::Ref<engine::Camera>> limited;
  engine::Vec2 screenSize{0};
};
