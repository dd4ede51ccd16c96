#pragma once

#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

inline constexpr float kTestFrameSeconds = 1.0f / 60;

/// Steps the engine alone, for tests that need no game around them.
inline void RunFrames(int count = 1) {
  for (int i = 0; i < count; ++i) engine::Application::RunFrame(kTestFrameSeconds);
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kTestFrameSeconds))); }

/// For a test that looks at the whole screen: destroys what earlier tests left in the scenes before it makes its own.
class EmptyScenes {
 protected:
  EmptyScenes() {
    for (const engine::Ref<engine::SceneObject>& root : engine::Scenes::Roots()) root->DestroyNow();
  }
};
