#pragma once

#include "engine/base/lifetime.h"

namespace engine {

class SceneObject;

/// The places in a frame where the engine's systems do their work, in order.
enum class FrameStep {
  Loading,
  Pointer,  // Touches are sent to widgets. Then first frames run.
  Physics,  // After each `OnFixedStep`, so zero or more times a frame. Then `OnFrame` and routines run.
  Tweens,
  Navigation,
  Animation,
  Ragdolls,  // Then `OnLateFrame` runs.
  CameraRig,
  Effects,
  Layout,
  Overlay,
  Audio,
  Draw,  // Then routines that wait for the end of the frame run, and destruction takes effect.
};

/// Runs a function at one step of every frame. Define one as a constant in the system's source file.
struct FrameTask {
  FrameTask(FrameStep step, void (*task)());
};

/// The frame loop. Whoever drives it, the window or a test, calls `RunFrame` again and again.
class Application {
 public:
  static void RunFrame(float realSeconds);

  /// Tells the running components, when the state changes.
  static void SetPaused(bool paused);
  static bool IsPaused();

  /// Asks the driver to stop after this frame and call `Shutdown`.
  static void Quit();
  static bool IsQuitting();
  /// Sends `OnAppQuit`, then destroys every object.
  static void Shutdown();

  static int FrameRateLimit();
  static void SetFrameRateLimit(int framesPerSecond);

  /// Gives the system back the free pages amid the heap, which the allocator would otherwise keep resident: for the
  /// moments after much was freed, and before much is made.
  static void ReturnFreedMemory();

  /// While this object lives, it covers the game as another program would: all clocks stand still, `Input` shows the
  /// game nothing, and only components within it get `OnFrame`, where they can count `ModalSeconds`. Widgets still get
  /// touches, so it should block those beneath it.
  static void SetModal(Ref<SceneObject> root);
  static bool IsModal();
  static float ModalSeconds();
};

}  // namespace engine
