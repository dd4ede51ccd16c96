/*
 * Measures how many draws the device manages per millisecond by drawing a mesh over and over after
 * the camera's own drawing. While BeginTest is set, each frame runs one bounded round and adds to
 * the running totals. The last round clears the flag, passes the score to the hardware tier and
 * then tells the splash screen.
 */
#include "game/targets/quality/performance_test.h"

#include <algorithm>
#include <chrono>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/registration.h"
#include "game/core/core.h"
#include "game/core/splash/splash_view.h"
#include "game/targets/quality/detect_hardware.h"

ENGINE_REGISTER(PerformanceTest);

void PerformanceTest::OnCreate() {
  Get<engine::Camera>()->afterDraw.Add(this, [this](engine::Painter* painter) {
    if (BeginTest) Measure(*painter);
  });
}

void PerformanceTest::Measure(engine::Painter& painter) {
  constexpr int kDrawsPerBatch = 100, kMostBatches = 1000, kBudgetMilliseconds = 24;
  engine::Mat4 outOfSight(1);
  outOfSight[3].z = -10000;

  // Each batch adds the whole time so far; the tier's threshold is calibrated to that sum.
  const auto start = std::chrono::steady_clock::now();
  int64_t sum = 0;
  // If each batch takes 2 ms, the sum runs 2, 6, 12, 20, 30 and the round stops after five
  // batches, or 500 draws.
  for (int batch = 0; batch < kMostBatches && sum <= kBudgetMilliseconds; ++batch) {
    for (int i = 0; i < kDrawsPerBatch; ++i) painter.Draw(*mesh, *mat, outOfSight);
    _TotalDrawTimes += kDrawsPerBatch;
    sum += std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  }
  _TotalDrawMilliseconds += sum;
  // The floor of 1 avoids dividing by zero when every time was cut down to 0 ms.
  MeshScore = static_cast<float>(_TotalDrawTimes) / static_cast<float>(std::max<int64_t>(_TotalDrawMilliseconds, 1));

  // The count is raised before the comparison, so the 31st round is the last.
  if (++_FrameCount <= _FrameNum) return;
  BeginTest = false;
  QelCore::Core::hardware->ModifyPerformance_mesh(MeshScore);
  if (splash) splash->SwitchBtnEnable();
}
