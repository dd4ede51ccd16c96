#pragma once

#include "engine/debug/debug_widgets.h"
#include "engine/scene/component.h"

/// Shows the stored A/B group once three fingers have touched the screen together, and from then on.
class ShowABTestCtrl : public engine::Component, public engine::DebugDrawn {
 public:
  static constexpr int kFingersToShow = 3;

  bool IsShown() const { return mShowGui; }
  /// "version:7", or empty while hidden or when no group above 0 is stored.
  std::string Label() const;

  void OnDebugDraw() override;

 private:
  ENGINE_COMPONENT(ShowABTestCtrl);

  bool mShowGui = false;
};
