#pragma once

#include "engine/scene/component.h"

class UIBookMarkPanel;

/// Hides the tab bar for players who have none, and lets other screens reach its actions.
class StabClose : public engine::Component {
 public:
  /// Opens the weapon shop. Both do nothing before the first frame.
  void OnClickWeapon();
  /// Brings the map back.
  void OnClickMain();

  /// Empty where the bar shows.
  static inline engine::Ref<StabClose> single;

 private:
  ENGINE_COMPONENT(StabClose);

  void OnCreate() override;
  void OnFirstFrame() override;

  engine::Ref<UIBookMarkPanel> s_uIBookMarkPanel;
};
