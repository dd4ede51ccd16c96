/*
 * Forwards the panels' delayed and conditional calls to corvane::Game and returns handles through
 * which a waiting call can be cancelled.
 */
#pragma once

#include "game/core/game.h"

namespace Ludra {

/// The panels' later calls. Unlike those of `corvane::Game`, one without a delay runs at once.
class GameCoroutine {
 public:
  static engine::RoutineHandle DelayedCall(engine::Action<> callback, float delaySec) {
    if (delaySec > 0) return corvane::Game::DelayedCall(std::move(callback), delaySec);
    callback();
    // The callback has already run by now, so it cannot rely on the caller having stored the
    // handle, and there is nothing left to cancel.
    return nullptr;
  }
  static engine::RoutineHandle DelayedCall(engine::Owner owner, std::function<void()> callback, float delaySec) {
    // Goes through the overload above, so a delay of zero or less runs at once here too.
    return DelayedCall({std::move(owner), std::move(callback)}, delaySec);
  }
  static engine::RoutineHandle WaitCallUntil(engine::Owner owner, std::function<bool()> predicate,
                                             std::function<void()> callback) {
    return corvane::Game::WaitCallUntil(std::move(owner), std::move(predicate), std::move(callback));
  }
  static void CancelCall(const engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace Ludra
