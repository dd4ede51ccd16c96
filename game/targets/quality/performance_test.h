#pragma once

#include "engine/scene/component.h"

class SplashView;

/// The graphics benchmark that the splash screen's camera may carry.
class PerformanceTest : public engine::Component {
 public:
  /// Told when the benchmark is over.
  engine::Ref<SplashView> splash;
  bool BeginTest = false;
};
