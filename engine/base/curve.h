#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A smooth function of time through keys, level before the first and after the last.
/// In content: `[[time, value], ...]`, each key optionally with its two slopes, or one number for a constant.
struct Curve {
  struct Key {
    float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
  };

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  /// 0 without keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
  /// Gives the key slopes that follow its neighbours without overshooting them.
  void Smooth(size_t index);

  std::vector<Key> keys;
};

}  // namespace engine
