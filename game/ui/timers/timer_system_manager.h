#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "game/core/types/ui_types.h"

namespace Ludra {

class TimerClass;
class TimerSystem;

/// Holds the groups of timers, which outlast scene changes.
class TimerSystemManager {
 public:
  /// Starts afresh when its object was destroyed.
  static TimerSystemManager& Instance();

  void AddTimer(TimerGroup group, std::shared_ptr<TimerClass> timer);
  /// A timer that is not in the group is ignored.
  void RemoveTimer(TimerGroup group, const std::shared_ptr<TimerClass>& timer);
  /// Takes a timer out of its group, where it keeps the time it had, or puts it back; ignores a missing timer.
  void Hold(TimerGroup group, const std::shared_ptr<TimerClass>& timer, bool held);
  /// Has no effect on a group that never had a timer.
  void SetTimerSystemTimeScale(TimerGroup group, float timeScale);
  /// Holds or releases all groups.
  void SetActive(bool active);
  /// The timers of every group.
  int Count() const;
  void Destroy();

 private:
  TimerSystemManager() = default;

  engine::Ref<engine::SceneObject> s_root;
  std::map<TimerGroup, engine::Ref<TimerSystem>> s_timerSystemDic;
};

}  // namespace Ludra
