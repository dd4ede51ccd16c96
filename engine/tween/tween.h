#pragma once

#include <functional>
#include <memory>

#include "engine/base/curve.h"
#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/tween/curve_path.h"
#include "engine/tween/ease.h"

namespace engine {

class SceneObject;
struct RunningTween;

/// Names a change over time, which runs whether or not the handle is kept:
///
///   fly = Tween::Move(icon, slot, 0.6f).Eased(Ease::InQuad).Then(this, [this] { Land(); });
///
/// Tweens are linear and follow game time unless told otherwise. One that changes an object starts from the value
/// that it finds on its first step, goes on while the object is inactive, and ends silently when it is destroyed.
/// Callbacks still run after their owner is destroyed. Every operation is harmless on an empty or finished handle.
class Tween {
 public:
  using Target = const Ref<SceneObject>&;
  /// Whether an object turns with its path: not at all, its z axis ahead, or about z with its x axis ahead.
  enum class Facing { Unchanged, Ahead, AheadFlat };
  static constexpr int kForever = -1;

  Tween() = default;
  Tween(std::nullptr_t) {}

  /// Never runs inside this call, even with no delay.
  static Tween Delay(Owner owner, float seconds, std::function<void()> call);
  static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);

  static Tween Move(Target object, Vec3 worldPosition, float seconds);
  static Tween MoveLocal(Target object, Vec3 position, float seconds);
  static Tween MoveLocalX(Target object, float x, float seconds);
  static Tween MoveLocalY(Target object, float y, float seconds);
  static Tween MoveLocalZ(Target object, float z, float seconds);
  static Tween MoveAlong(Target object, CurvePath worldPath, float seconds, Facing facing = Facing::Unchanged);
  static Tween MoveAnchored(Target widget, Vec2 anchoredPosition, float seconds);
  static Tween Scale(Target object, Vec3 scale, float seconds);
  static Tween Scale(Target object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }
  /// Each Euler angle runs from its present value, read as 0..360, to the given one, however far that is.
  static Tween Rotate(Target object, Vec3 worldDegrees, float seconds);
  static Tween RotateLocal(Target object, Vec3 degrees, float seconds);
  /// Turns by that many degrees about one of the object's own axes.
  static Tween Spin(Target object, Vec3 axis, float degrees, float seconds);
  /// The object's group alpha. Without a group: its own colour's alpha if it has no children, else a new group's.
  static Tween Alpha(Target object, float alpha, float seconds);
  /// The colour of the object's image, text or sprite.
  static Tween Tint(Target object, Color colour, float seconds);

  Tween Eased(Ease ease) const;
  /// A curve from progress to progress.
  Tween Eased(Curve curve) const;
  /// Waits before it starts.
  Tween After(float seconds) const;
  Tween Loop(int passes = kForever) const;
  Tween PingPong(int roundTrips = kForever) const;
  Tween Unscaled() const;
  /// Makes a delay or a value tween one of that object's, to be cancelled, paused and destroyed with it.
  Tween On(Target object) const;
  /// Runs after each step, the last included.
  Tween OnStep(Owner owner, std::function<void()> call) const;
  /// Runs once at the end, unless cancelled. The handle already reads as done.
  Tween Then(Owner owner, std::function<void()> call) const;

  /// True until it ends or is cancelled, paused or not.
  explicit operator bool() const { return !IsDone(); }
  /// A routine can `co_await` a tween.
  bool IsDone() const;
  void Cancel() const;
  void Pause() const;
  void Resume() const;

  static bool AnyOn(Target object);
  static void CancelOn(Target object);
  static void PauseOn(Target object);
  static void ResumeOn(Target object);
  static void CancelAll();
  /// Those that have not ended yet.
  static int RunningCount();
  static void PauseAll();
  static void ResumeAll();

 private:
  friend struct RunningTween;

  std::weak_ptr<RunningTween> tween;
};

}  // namespace engine
