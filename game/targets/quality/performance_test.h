#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
class Painter;
}  // namespace engine

class SplashView;

/// The graphics benchmark that the splash screen's camera may carry.
class PerformanceTest : public engine::Component {
 public:
  /// Told when the benchmark is over.
  engine::Ref<SplashView> splash;
  bool BeginTest = false;
  /// Draws per millisecond.
  float MeshScore = 0;

 private:
  ENGINE_COMPONENT(PerformanceTest, mesh, mat);

  static constexpr int _FrameNum = 30;

  void OnCreate() override;
  void Measure(engine::Painter& painter);

  engine::Asset<engine::Mesh> mesh;
  engine::Asset<engine::Material> mat;
  int _TotalDrawTimes = 0;
  int64_t _TotalDrawMilliseconds = 0;
  int _FrameCount = 0;
};
