/*
 * Runs callbacks after a delay or once a condition holds. Both kinds become a coroutine that waits
 * and then calls, started on the persistent instance, and the handle returned can stop it.
 */
#include "game/core/game.h"

namespace corvane {
namespace {

// Takes its arguments by value, since the coroutine outlives the call that starts it and
// references could dangle.
engine::Routine CallAfter(engine::Wait wait, engine::Action<> callback) {
  co_await wait;
  callback();
}

}  // namespace

engine::RoutineHandle Game::DelayedCall(engine::Owner owner, std::function<void()> callback, float delaySec) {
  return DelayedCall({std::move(owner), std::move(callback)}, delaySec);
}

engine::RoutineHandle Game::DelayedCall(engine::Action<> callback, float delaySec) {
  return Instance().Start(CallAfter(engine::Seconds(delaySec), std::move(callback)));
}

void Game::CallCoroutine(engine::Action<> callback, float delaySec, engine::RoutineHandle& handle) {
  handle = DelayedCall(std::move(callback), delaySec);
}

engine::RoutineHandle Game::WaitCallUntil(engine::Owner owner, std::function<bool()> predicate,
                                          std::function<void()> callback) {
  return Instance().Start(CallAfter(engine::Until(std::move(predicate)), {std::move(owner), std::move(callback)}));
}

}  // namespace corvane
