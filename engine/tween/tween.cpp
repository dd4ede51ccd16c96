/*
 * Runs changes over time from one list that owns the tweens, while a Tween handle points to its
 * entry weakly. The factories that change an object wrap a begin function, which reads the start
 * value and returns the function applied at each step. StepTweens advances the list in the Tweens
 * step of a frame, then lets go of those that are over. Cancelling and pausing only set flags,
 * which the next pass over the list reads.
 */
#include "engine/tween/tween.h"

#include <optional>

#include "engine/animation/property.h"
#include "engine/base/log.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace engine {

struct RunningTween {
  /// Takes the eased progress.
  using Apply = std::function<void(float)>;

  static auto& All() {
    static auto& all = *new std::vector<std::shared_ptr<RunningTween>>;
    return all;
  }

  /// `begin` runs on the first step, so that it sees the values that are there by then.
  static Tween Start(Owner owner, float seconds, std::function<Apply()> begin) {
    Tween handle;
    handle.tween = All().emplace_back(new RunningTween{std::move(owner), seconds, std::move(begin)});
    return handle;
  }

  template <class Change>
  static Tween Edit(const Tween& handle, Change change) {
    if (const auto tween = handle.tween.lock()) change(*tween);
    return handle;
  }

  // Without an object set, only the ended flag counts. One that is set but null, such as a
  // destroyed one, ends the tween.
  bool IsOver() const { return ended || (object && !*object); }

  void Step() {
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed < wait) return;
    // Runs once: the exchange clears begin, so later passes use the same start value. A delay has
    // none and leaves apply empty.
    if (begin) apply = std::exchange(begin, nullptr)();

    // A tween of no length counts as having done its passes, and finishes in this step unless it
    // loops forever.
    const float passesDone = seconds > 0 ? (elapsed - wait) / seconds : std::max(passes, 1);
    const bool finished = passes != Tween::kForever && passesDone >= passes;
    // With 2 seconds, no wait and 3.5 elapsed, passesDone is 1.75: a loop shows 0.75, a ping-pong
    // 0.25. The last step is set outright, as Repeat would wrap a full pass to 0.
    const float progress = pingPong ? (finished ? 0 : PingPong(passesDone, 1)) : finished ? 1 : Repeat(passesDone, 1);
    if (apply) apply(curve ? curve->Evaluate(progress) : ApplyEase(ease, progress));
    // Applying the value may have cancelled the tween or destroyed its object.
    if (!IsOver()) onStep();
    if (!finished || IsOver()) return;
    // Set before the calls, so that they find the handle done and AnyOn no longer counts this
    // tween.
    ended = true;
    for (const Action<>& call : std::exchange(onEnd, {})) call();
  }

  // Start fills the first three fields by position, so their order matters.
  Owner owner;
  float seconds = 0;
  std::function<Apply()> begin;
  Apply apply;
  std::optional<Ref<SceneObject>> object;
  Ease ease = Ease::Linear;
  std::optional<Curve> curve;
  Action<> onStep;
  std::vector<Action<>> onEnd;
  float wait = 0;
  float elapsed = 0;
  int passes = 1;
  bool pingPong = false;
  bool unscaled = false;
  bool paused = false;
  bool ended = false;
};

namespace {

using Apply = RunningTween::Apply;
using Target = Tween::Target;

void StepTweens() {
  auto& all = RunningTween::All();
  // The count is fixed and the list is indexed, because a step may start tweens: they wait for the
  // next frame, and the list may move in memory.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningTween& tween = *all[i];
    if (tween.IsOver() || tween.paused) continue;
    if (!Guarded(tween.owner.Get(), [&] { tween.Step(); })) tween.ended = true;
  }
  // Freeing a tween frees its owner, whose destructor may start or cancel others.
  for (const auto& tween : std::exchange(all, {})) {
    // The old list lives until the loop ends, so finished tweens are freed only when the survivors
    // are back in the list.
    if (!tween->IsOver()) all.push_back(tween);
  }
}

const FrameTask kTask(FrameStep::Tweens, StepTweens);

Tween Animate(Target object, float seconds, std::function<Apply(SceneObject&)> begin) {
  if (!object) {
    LogError("A tween was started on an object that does not exist");
    return {};
  }
  // Bound to the object, so that StepTweens skips the tween once the object is gone, before either
  // function would dereference it.
  return RunningTween::Start(object, seconds, [object, begin] { return begin(*object); }).On(object);
}

Tween Glide(Target object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to, float seconds) {
  return Animate(object, seconds, [=](SceneObject& self) {
    return [=, from = (self.*get)()](float t) { (*object.*set)(glm::mix(from, to, t)); };
  });
}

Tween GlideAxis(Target object, int axis, float to, float seconds) {
  return Animate(object, seconds, [=](SceneObject& self) {
    return [=, from = self.LocalPosition()[axis]](float t) {
      // Read afresh at each step, so that tweens on the other axes can run at the same time.
      Vec3 position = object->LocalPosition();
      position[axis] = glm::mix(from, to, t);
      object->SetLocalPosition(position);
    };
  });
}

Tween GlideProperty(Target object, PropertyKind kind, Vec4 to, float seconds) {
  return Animate(object, seconds, [=](SceneObject& self) {
    const Property property = Property::Of(self, {kind});
    return [=, from = property.get()](float t) {
      // What holds the property may be gone while the object lives.
      if (property.holder) property.set(glm::mix(from, to, t));
    };
  });
}

void Face(SceneObject& object, Vec3 direction, Tween::Facing facing) {
  // A path without length has no direction to face.
  if (facing == Tween::Facing::Unchanged || direction == Vec3()) return;
  const bool flat = facing == Tween::Facing::AheadFlat;
  object.SetRotation(flat ? AngleAxis(glm::degrees(std::atan2(direction.y, direction.x)), kForward)
                          : LookRotation(direction));
}

// A null target matches nothing, and neither does a tween without an object.
bool IsOn(const RunningTween& tween, Target object) { return object && tween.object == object && !tween.ended; }

void SetOn(Target object, bool RunningTween::* flag, bool value) {
  for (const auto& tween : RunningTween::All()) {
    if (IsOn(*tween, object)) (*tween).*flag = value;
  }
}

void SetAll(bool RunningTween::* flag, bool value) {
  // ResumeAll therefore also resumes tweens that were paused one by one.
  for (const auto& tween : RunningTween::All()) (*tween).*flag = value;
}

}  // namespace

Tween Tween::Delay(Owner owner, float seconds, std::function<void()> call) {
  // The call is an onEnd action, so it waits for StepTweens even with 0 seconds.
  return RunningTween::Start(owner, seconds, nullptr).Then(owner, std::move(call));
}

Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return RunningTween::Start(std::move(owner), seconds, [=] { return [=](float t) { apply(glm::mix(from, to, t)); }; });
}

Tween Tween::Move(Target object, Vec3 worldPosition, float seconds) {
  return Glide(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(Target object, Vec3 position, float seconds) {
  return Glide(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tween::MoveLocalX(Target object, float x, float seconds) { return GlideAxis(object, 0, x, seconds); }
Tween Tween::MoveLocalY(Target object, float y, float seconds) { return GlideAxis(object, 1, y, seconds); }
Tween Tween::MoveLocalZ(Target object, float z, float seconds) { return GlideAxis(object, 2, z, seconds); }

Tween Tween::MoveAlong(Target object, CurvePath worldPath, float seconds, Facing facing) {
  return Animate(object, seconds, [=](SceneObject&) {
    return [=](float t) {
      // PointAt stops at the ends of the path, so an ease that overshoots does not leave it.
      object->SetPosition(worldPath.PointAt(t));
      Face(*object, worldPath.DirectionAt(t), facing);
    };
  });
}

Tween Tween::MoveAnchored(Target widget, Vec2 anchoredPosition, float seconds) {
  return GlideProperty(widget, PropertyKind::AnchoredPosition, Vec4(anchoredPosition, 0, 0), seconds);
}

Tween Tween::Scale(Target object, Vec3 scale, float seconds) {
  return Glide(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tween::Rotate(Target object, Vec3 worldDegrees, float seconds) {
  return Glide(object, &SceneObject::Euler, &SceneObject::SetEuler, worldDegrees, seconds);
}

Tween Tween::RotateLocal(Target object, Vec3 degrees, float seconds) {
  return Glide(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees, seconds);
}

Tween Tween::Spin(Target object, Vec3 axis, float degrees, float seconds) {
  return Animate(object, seconds, [=](SceneObject& self) {
    // The angle is scaled, not the rotation, so 720 degrees makes two full turns. Multiplying on
    // the right turns about the object's own axis.
    return [=, from = self.LocalRotation()](float t) { object->SetLocalRotation(from * AngleAxis(degrees * t, axis)); };
  });
}

Tween Tween::Alpha(Target object, float alpha, float seconds) {
  return GlideProperty(object, PropertyKind::Alpha, Vec4(alpha), seconds);
}

Tween Tween::Tint(Target object, Color colour, float seconds) {
  return GlideProperty(object, PropertyKind::Colour, colour.ToVec4(), seconds);
}

Tween Tween::Eased(Ease ease) const {
  return RunningTween::Edit(*this, [&](RunningTween& running) { running.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
  return RunningTween::Edit(*this, [&](RunningTween& running) { running.curve = std::move(curve); });
}

Tween Tween::After(float seconds) const {
  // Replaces an earlier wait and does not add to it.
  return RunningTween::Edit(*this, [&](RunningTween& running) { running.wait = seconds; });
}

Tween Tween::Loop(int passes) const {
  return RunningTween::Edit(*this, [&](RunningTween& running) { running.passes = passes; });
}

Tween Tween::PingPong(int roundTrips) const {
  // Each round trip takes two passes, so 3 give 6. kForever is passed on as it is, since -2 would
  // end the tween at its first step.
  Loop(roundTrips == kForever ? kForever : 2 * roundTrips);
  return RunningTween::Edit(*this, [](RunningTween& running) { running.pingPong = true; });
}

Tween Tween::Unscaled() const {
  return RunningTween::Edit(*this, [](RunningTween& running) { running.unscaled = true; });
}

Tween Tween::On(Target object) const {
  return RunningTween::Edit(*this, [&](RunningTween& running) { running.object = object; });
}

Tween Tween::OnStep(Owner owner, std::function<void()> call) const {
  // Replaces an earlier call, whereas Then adds to a list.
  return RunningTween::Edit(*this, [&](RunningTween& running) { running.onStep = {owner, std::move(call)}; });
}

Tween Tween::Then(Owner owner, std::function<void()> call) const {
  return RunningTween::Edit(*this, [&](RunningTween& running) { running.onEnd.emplace_back(owner, std::move(call)); });
}

bool Tween::IsDone() const {
  const auto running = tween.lock();
  return !running || running->IsOver();
}

void Tween::Cancel() const {
  // The value stays where the last step left it, and the onEnd actions do not run.
  if (const auto running = tween.lock()) running->ended = true;
}

void Tween::Pause() const {
  if (const auto running = tween.lock()) running->paused = true;
}

void Tween::Resume() const {
  if (const auto running = tween.lock()) running->paused = false;
}

bool Tween::AnyOn(Target object) {
  return std::ranges::any_of(RunningTween::All(), [&](const auto& tween) { return IsOn(*tween, object); });
}

void Tween::CancelOn(Target object) { SetOn(object, &RunningTween::ended, true); }
void Tween::PauseOn(Target object) { SetOn(object, &RunningTween::paused, true); }
void Tween::ResumeOn(Target object) { SetOn(object, &RunningTween::paused, false); }
int Tween::RunningCount() {
  // Paused tweens are counted too.
  return static_cast<int>(std::ranges::count_if(RunningTween::All(), [](const auto& tween) { return !tween->ended; }));
}

void Tween::CancelAll() { SetAll(&RunningTween::ended, true); }
void Tween::PauseAll() { SetAll(&RunningTween::paused, true); }
void Tween::ResumeAll() { SetAll(&RunningTween::paused, false); }

}  // namespace engine
