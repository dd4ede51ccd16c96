#pragma once

namespace engine {

/// The frame's clocks, in seconds since the start. They change only between frames.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame counts as this long in game time, so that a stall does not teleport anything.
  static constexpr float kLongestFrame = 0.1f;

  /// Game time, which follows the scale.
  static float Now();
  /// The frame's length in game time; `kFixedStep` during a fixed step.
  static float Delta();
  static float Unscaled();
  static float UnscaledDelta();
  /// The machine's time, stalls included; simulated in tests.
  static double Real();
  static int Frame();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Application;

  static void BeginFrame(float realSeconds, bool frozen);
  /// Whether another fixed step is due in this frame; if so, it counts as running until the next call.
  static bool TakeFixedStep();
};

}  // namespace engine
