#pragma once

#include "engine/scene/component.h"

class UIBookMarkPanel;

/// Base of a screen that wants to know the tab bar that opened it.
class TabScreen : public engine::Component {
 public:
  /// Set before the screen's first frame.
  engine::Ref<UIBookMarkPanel> uiBookMarkPanel;
};
