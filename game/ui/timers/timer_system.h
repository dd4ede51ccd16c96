#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "game/core/types/timer_class.h"
#include "game/ui/timers/real_step_clock.h"

namespace Ludra {

/// One group of timers, advanced on the fixed step.
class TimerSystem : public engine::Component {
 public:
  static engine::Ref<TimerSystem> CreatTimerClass(std::string name);

  void AddTimer(std::shared_ptr<TimerClass> timer) { s_timerClassList.push_back(std::move(timer)); }
  void RemoveTimer(const std::shared_ptr<TimerClass>& timer);
  /// The timers it still advances.
  int Count() const {
    return static_cast<int>(
        std::ranges::count_if(s_timerClassList, [](const auto& timer) { return timer != nullptr; }));
  }

  float timeScale = 1;
  /// Counts real time, whatever the game's own scale is.
  bool realTime = false;

 protected:
  void OnEnable() override { clock.Lap(); }
  void OnFixedStep() override;

 private:
  std::vector<std::shared_ptr<TimerClass>> s_timerClassList;
  RealStepClock clock;
};

}  // namespace Ludra
