/*
 * Moves an object along its local y axis between two offsets around a resting height, switched on
 * and off by the bus message "ArmFUDONG". A stop request only sets a flag and makes the centre the
 * target; the frame update ends the movement once it arrives there.
 */
#include "game/battle/weapons/auto_up_down.h"

#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(AutoUpDown);

void AutoUpDown::OnEnable() {
  SetWork(false);
  engine::Bus::ListenPermanently("ArmFUDONG", this, [this](bool work) { SetWork(work); });
}

void AutoUpDown::OnDisable() { engine::Bus::Remove("ArmFUDONG", this); }

void AutoUpDown::SetWork(bool work) {
  if (work == s_isWork) return;
  s_willStopWork = !work;
  SetGrade(work ? Grade::Top : Grade::Center);
  if (!work) return;
  // Taken only when work begins, because a repeated start returns above; otherwise a start in
  // mid-swing would shift the resting height.
  s_currentY = Object().LocalPosition().y;
  s_isWork = true;
}

void AutoUpDown::SetGrade(Grade grade) {
  if (grade != s_grade) s_lastGrade = std::exchange(s_grade, grade);
}

float AutoUpDown::TargetHeight() const {
  if (s_grade == Grade::Center) return s_currentY;
  return s_currentY + (s_grade == Grade::Top ? topOffset : buttomOffset);
}

void AutoUpDown::OnFrame() {
  if (!s_isWork) return;
  const engine::Vec3 position = Object().LocalPosition();
  const engine::Vec3 target{position.x, TargetHeight(), position.z};
  if (glm::distance(position, target) > stopDistance) {
    Object().SetLocalPosition(engine::MoveTowards(position, target, speed * engine::Time::Delta()));
  } else if (s_grade != Grade::Center) {
    SetGrade(Grade::Center);
  } else if (s_willStopWork) {
    Object().SetLocalPosition(target);
    s_isWork = false;
  } else {
    // The grade before Center tells which side comes next: Top, Center, Buttom, Center, Top.
    SetGrade(s_lastGrade == Grade::Top ? Grade::Buttom : Grade::Top);
  }
}
