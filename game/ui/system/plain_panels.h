#pragma once

#include "game/ui/framework/ui_sub_controller.h"

/// Covers the screen while the game waits for something, and refuses to open otherwise.
class WaitUI : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Tip; }

 protected:
  void OnEnter() override;
};

/// A panel that shows whatever its template holds.
class WeaponChallengeUI : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Noraml; }
};
