/*
 * Moves an object to a stored or given pose with a countdown timer. Each Move captures the
 * object's present pose as its start, so a move that interrupts another goes on from where the
 * object is. The old timer is removed first, or both would write to the same object.
 */
#include "game/battle/camera/camera_around_points.h"

#include <utility>

#include "game/core/components/call_back_count_down.h"
#include "game/ui/timers/timer_system_manager.h"

CameraAroundPoints::CameraAroundPoints(engine::Vec3 resetPosition, engine::Quat resetRotation,
                                       std::vector<ObjectRef> point)
    : s_pointArray(std::move(point)), s_resetPosition(resetPosition), s_resetRotation(resetRotation) {}

void CameraAroundPoints::CreatMove(ObjectRef target, int index, float time) {
  if (index < 0 || index >= std::ssize(s_pointArray)) return;
  Move(s_pointArray[index]->Position(), s_pointArray[index]->Rotation(), target, time);
}

void CameraAroundPoints::Move(engine::Vec3 endP, engine::Quat endR, ObjectRef target, float time) {
  constexpr float kTickSeconds = 0.01f;
  // Removing and adding must name the same group.
  constexpr Ludra::TimerGroup kGroup{};
  auto& timers = Ludra::TimerSystemManager::Instance();
  if (s_moveCoro) timers.RemoveTimer(kGroup, s_moveCoro);

  const auto pose = [=, startP = target->Position(), startR = target->Rotation()](float secondsLeft) {
    if (!target) return;
    // With 0.5 of 2 seconds left, progress is 0.75. A time of 0 skips the division and goes
    // straight to the end.
    const float progress = time > 0 ? engine::Clamp01(1 - secondsLeft / time) : 1;
    target->SetPosition(engine::Lerp(startP, endP, progress));
    target->SetRotation(engine::Slerp(startR, endR, progress));
  };
  // The second action passes 0 seconds left, which gives the exact end pose.
  s_moveCoro = std::make_shared<SafeCallBackCountDown>(time, kTickSeconds, engine::Action<float>(target, pose),
                                                       engine::Action<>(target, [pose] { pose(0); }));
  s_moveCoro->executionObject = target;
  timers.AddTimer(kGroup, s_moveCoro);
}
