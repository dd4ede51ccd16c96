#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}  // namespace engine

/// The amount of a reward, as "x150", counting from one number to another. It has to outlive its text's counts.
class RewardCounter {
 public:
  explicit RewardCounter(engine::Ref<engine::Text> text);

  /// Waits, then counts on from the number shown. It replaces the running count and the pending bonus.
  void CountTo(int number, float seconds, float wait = 0);
  /// After `wait`, shows the gold multiplier's badge under `parent` and counts to `number` times that multiplier, which
  /// takes the last `seconds` of a fixed time. Without a multiplier it does nothing.
  void ShowBonus(int number, float wait, float seconds, engine::Ref<engine::SceneObject> parent);

  /// That much gold with the multiplier.
  static int WithBonus(int number);

 private:
  engine::Ref<engine::Text> text;
  int s_value = 0;
  engine::Tween count, bonus;
};
