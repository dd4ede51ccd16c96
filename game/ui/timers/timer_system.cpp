#include "game/ui/timers/timer_system.h"

#include <algorithm>

namespace Ludra {

engine::Ref<TimerSystem> TimerSystem::CreatTimerClass(std::string name) {
  return engine::SceneObject::Create(std::move(name))->Add<TimerSystem>();
}

void TimerSystem::RemoveTimer(const std::shared_ptr<TimerClass>& timer) {
  // The gap is closed by the next step, so that a timer that removes another does not make the walk skip one.
  if (const auto found = std::ranges::find(s_timerClassList, timer); found != s_timerClassList.end()) *found = nullptr;
}

void TimerSystem::OnFixedStep() {
  constexpr float kLongestGap = 0.5f;
  const float realSeconds = clock.Lap();
  if (realSeconds > kLongestGap) return;
  const float seconds = (realTime ? realSeconds : engine::Time::kFixedStep) * timeScale;
  for (size_t i = 0; i < s_timerClassList.size();) {
    const std::shared_ptr timer = s_timerClassList[i];
    if (timer && timer->IsNormalWork()) {
      timer->Advance(seconds);
      ++i;
    } else {
      s_timerClassList.erase(s_timerClassList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace Ludra
