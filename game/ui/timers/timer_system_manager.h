#pragma once

#include <memory>

#include "game/core/not_built.h"
#include "game/core/singleton.h"
#include "game/ui/framework/ui_types.h"

namespace Ludra {

class TimerClass;

/// Steps the timers, group by group.
class TimerSystemManager : public Singleton<TimerSystemManager> {
 public:
  void AddTimer(TimerGroup group, std::shared_ptr<TimerClass> timer) { NotBuilt("TimerSystemManager::AddTimer"); }
  /// A null timer, or one that is in no group, is ignored.
  void RemoveTimer(TimerGroup group, const std::shared_ptr<TimerClass>& timer) {}
  /// Has no effect on a group that never had a timer.
  void SetTimerSystemTimeScale(TimerGroup group, float timeScale) {}
};

}  // namespace Ludra
