/*
 * Turns an interval timer into a countdown: an update reports the time left as a number or as
 * text, and once time has run out it calls the end callback, after which the timer no longer
 * counts as working.
 */
#include "game/core/components/call_back_count_down.h"

#include "engine/scene/component.h"
#include "game/core/utils/corvane_utils.h"

CallBackCountDown::CallBackCountDown(float timeLength, float IntervalTime, engine::Action<> over)
    : TimerClass(IntervalTime), timeLength(timeLength), over(std::move(over)) {}

CallBackCountDown::CallBackCountDown(float timeLength, float IntervalTime, engine::Action<float> secondsLeft,
                                     engine::Action<> over)
    : CallBackCountDown(timeLength, IntervalTime, std::move(over)) {
  this->secondsLeft = std::move(secondsLeft);
}

CallBackCountDown::CallBackCountDown(float timeLength, float IntervalTime, engine::Action<std::string> textLeft,
                                     engine::Action<> over)
    : CallBackCountDown(timeLength, IntervalTime, std::move(over)) {
  this->textLeft = std::move(textLeft);
}

void CallBackCountDown::OnUpdate() {
  const float remaining = timeLength - passTime;
  // Strict, so with a length of 3 and updates at 1, 2, 3 and 4 the reports are 2, 1, 0 and -1, and
  // only the last one ends it.
  isOver = timeLength < passTime;
  secondsLeft(remaining);
  // Rounded up, so 64.2 seconds left read as 00:01:05.
  if (textLeft) textLeft(corvane::Utils::ParseTimeSeconds(engine::CeilToInt(remaining)));
  if (isOver) over();
}

bool SafeCallBackCountDown::IsNormalWork() const {
  return executionObject && executionObject->IsActive() && CallBackCountDown::IsNormalWork();
}
