#pragma once

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "game/core/component_singleton.h"

namespace corvane {

/// Calls that run later on the main thread. They outlast scene changes and their owner, whose memory they keep.
class Game : public PersistentSingleton<Game> {
 public:
  /// After that much game time, and in the next frame at the earliest.
  static engine::RoutineHandle DelayedCall(engine::Owner owner, std::function<void()> callback, float delaySec);
  static engine::RoutineHandle DelayedCall(engine::Action<> callback, float delaySec);
  static void CallCoroutine(engine::Action<> callback, float delaySec, engine::RoutineHandle& handle);

  /// In the first frame after this one in which the predicate holds.
  static engine::RoutineHandle WaitCallUntil(engine::Owner owner, std::function<bool()> predicate,
                                             std::function<void()> callback);

  static void CancelCall(const engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace corvane
