/*
 * Queues tip texts and shows them at a fixed spacing, each on a pooled object that goes back after
 * its display time.
 */
#include "game/rewards/tasks/task_over_tip_control.h"

#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/ui/pools/object_pool.h"

void TaskOverTipControl::AddTip(std::string text) {
  s_tipQueue.push(std::move(text));
  Work();
}

void TaskOverTipControl::Work() {
  // The handle doubles as a busy mark: a tip added during the pause only waits in the queue.
  if (s_tipQueue.empty() || s_workCoroutine) return;
  CreatTipUI(s_tipQueue.front());
  s_tipQueue.pop();
  s_workCoroutine = corvane::Game::DelayedCall(nullptr, [] { Instance().DelayWork(); }, ContinuousCreationDelay);
}

void TaskOverTipControl::DelayWork() {
  // Must be cleared first, or Work would see itself as busy and the queue would stall.
  s_workCoroutine = {};
  Work();
}

void TaskOverTipControl::CreatTipUI(const std::string& text) {
  const std::string name = "TaskOverTip";
  const auto tip = Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_permanent, name}, UILoadPath);
  tip->SetName(name);
  tip->Child("BG/Text")->Get<engine::Text>()->text = text;
  const auto putAway = [tip] {
    if (tip && tip->IsActive()) Ludra::ObjectPool::Ensure().Push(tip);
  };
  corvane::Game::DelayedCall(nullptr, putAway, SelfDestoryTime);
}
