/*
 * Sorts timers into one TimerSystem per group, created when the group gets its first timer. The
 * systems sit under one root object, so they outlast scenes and are switched or destroyed
 * together.
 */
#include "game/ui/timers/timer_system_manager.h"

#include "engine/base/format.h"
#include "game/ui/timers/timer_system.h"

namespace Ludra {

TimerSystemManager& TimerSystemManager::Instance() {
  static TimerSystemManager s_instance;
  if (!s_instance.s_root) {
    // The old systems hung under the destroyed root, so their entries are dropped and AddTimer
    // builds new ones.
    s_instance.s_timerSystemDic.clear();
    s_instance.s_root = engine::SceneObject::Create("TimerSystemManager");
    s_instance.s_root->KeepAcrossScenes();
  }
  return s_instance;
}

void TimerSystemManager::AddTimer(TimerGroup group, std::shared_ptr<TimerClass> timer) {
  engine::Ref<TimerSystem>& system = s_timerSystemDic[group];
  if (!system) {
    system = TimerSystem::CreatTimerClass(engine::Format("TimerSystem_{0}", static_cast<int>(group)));
    // Only this group counts real time; the others advance by the fixed step.
    system->realTime = group == TimerGroup::NoScale;
    system->Object().SetParent(s_root);
  }
  system->AddTimer(std::move(timer));
}

void TimerSystemManager::RemoveTimer(TimerGroup group, const std::shared_ptr<TimerClass>& timer) {
  // Looking up an unknown group leaves an empty entry behind, which AddTimer fills later and Count
  // takes as zero.
  if (const auto system = s_timerSystemDic[group]) system->RemoveTimer(timer);
}

void TimerSystemManager::Hold(TimerGroup group, const std::shared_ptr<TimerClass>& timer, bool held) {
  if (!timer) return;
  // Release only a timer that was held: AddTimer does not look for duplicates, and one listed
  // twice would advance twice a step.
  held ? RemoveTimer(group, timer) : AddTimer(group, timer);
}

void TimerSystemManager::SetTimerSystemTimeScale(TimerGroup group, float timeScale) {
  if (const auto system = s_timerSystemDic[group]) system->timeScale = timeScale;
}

int TimerSystemManager::Count() const {
  int count = 0;
  for (const auto& [group, system] : s_timerSystemDic) count += system ? system->Count() : 0;
  return count;
}

void TimerSystemManager::SetActive(bool active) { s_root->SetActive(active); }

void TimerSystemManager::Destroy() {
  // Emptying the handle makes a second call harmless and lets Instance build a new root.
  if (s_root) std::exchange(s_root, nullptr)->Destroy();
}

}  // namespace Ludra
