#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"

namespace Qel::Framework {

struct CoroutineNode {
  engine::Owner owner;
  engine::Routine fiber;
  bool finished = false;
  /// New, or after a wait that this scheduler does not know.
  bool waitsForNothing = true;
};

/// Names a scheduled routine; another routine can `co_await` it.
struct CoroutineHandle {
  bool IsDone() const { return !node || node->finished; }

  std::shared_ptr<CoroutineNode> node;
};

/// Steps routines when it is told to, the newest first. They may wait for frames, seconds, a condition, a load or each
/// other, but not for a fixed step or the end of the frame.
class CoroutineScheduler {
 public:
  /// The first step comes with the next update. An empty routine gives an empty handle.
  CoroutineHandle StartCoroutine(engine::Owner owner, engine::Routine routine);
  void AddCoroutine(std::shared_ptr<CoroutineNode> node) { nodes.push_back(std::move(node)); }
  void RemoveCoroutine(const std::shared_ptr<CoroutineNode>& node) { std::erase(nodes, node); }
  /// The routines are dropped without counting as finished.
  void StopAllCoroutines() { nodes.clear(); }
  bool HasCoroutines() const { return !nodes.empty(); }

  void UpdateAllCoroutines();

 private:
  static void UpdateCoroutine(CoroutineNode& node);

  std::vector<std::shared_ptr<CoroutineNode>> nodes;
};

}  // namespace Qel::Framework
