#pragma once

#include <cmath>

#include "engine/scene/application.h"

inline constexpr float kTestFrameSeconds = 1.0f / 60;

/// Steps the engine alone, for tests that need no game around them.
inline void RunFrames(int count = 1) {
  for (int i = 0; i < count; ++i) engine::Application::RunFrame(kTestFrameSeconds);
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kTestFrameSeconds))); }
