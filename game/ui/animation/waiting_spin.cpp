/*
 * Spins the mark clockwise or back by sign, one turn a second.
 */
#include "game/ui/animation/waiting_spin.h"

engine::Tween SpinWhileWaiting(const engine::Ref<engine::SceneObject>& mark) {
  constexpr float kHundredTurns = -36000, kSeconds = 100;
  return engine::Tween::Spin(mark, engine::kForward, kHundredTurns, kSeconds);
}
