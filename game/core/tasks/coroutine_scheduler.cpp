/*
 * Steps a scheduled routine at most once per update, when its wait is due, and drops it once
 * finished.
 */
#include "game/core/tasks/coroutine_scheduler.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace Qel::Framework {

CoroutineHandle CoroutineScheduler::StartCoroutine(engine::Owner owner, engine::Routine routine) {
  if (!routine) return {};
  AddCoroutine(std::make_shared<CoroutineNode>(CoroutineNode{std::move(owner), std::move(routine)}));
  return {nodes.back()};
}

void CoroutineScheduler::UpdateAllCoroutines() {
  // A reversed copy, because a step may start or stop routines; one started during this pass waits
  // for the next update.
  const std::vector newestFirst(nodes.rbegin(), nodes.rend());
  for (const auto& node : newestFirst) {
    // An earlier step in this pass may have removed this routine.
    if (std::ranges::count(nodes, node) == 0) continue;
    if (!engine::Guarded(node->owner.Get(), [&] { UpdateCoroutine(*node); })) node->finished = true;
    if (node->finished) RemoveCoroutine(node);
  }
}

void CoroutineScheduler::UpdateCoroutine(CoroutineNode& node) {
  if (!node.waitsForNothing && !node.fiber.IsDue()) return;
  node.waitsForNothing = false;
  node.fiber.Resume();
  node.finished = node.fiber.IsFinished();
  if (node.finished) return;
  // Neither wait is served here, so it is logged and the routine resumes at the next update
  // instead of hanging.
  for (const auto moment : {engine::Wait::Moment::FixedStep, engine::Wait::Moment::EndOfFrame}) {
    if (!node.fiber.IsDue(moment)) continue;
    engine::LogError("CoroutineScheduler: Unexpected coroutine yield type: {}", engine::EnumName(moment));
    node.waitsForNothing = true;
  }
}

}  // namespace Qel::Framework
