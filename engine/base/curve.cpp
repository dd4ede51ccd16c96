/*
 * Evaluates cubic Hermite curves: `Evaluate` blends the values and slopes of the two keys around a
 * time, and `Smooth` derives a key's slopes from its neighbours. The keys must be in order of
 * time, for the binary search.
 */
#include "engine/base/curve.h"

#include <algorithm>

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  Curve curve{{{startTime, startValue}, {endTime, endValue}}};
  curve.Smooth(0);
  curve.Smooth(1);
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so `span` is above 0 even where keys share a time.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slopeOut) +
         t * t * ((3 - 2 * t) * next->value - rest * span * next->slopeIn);
}

void Curve::Smooth(size_t index) {
  if (keys.size() < 2) return;
  // An end key has one segment, which then counts as both sides.
  const size_t before = index == 0 ? 0 : index - 1;
  const size_t after = std::min(index, keys.size() - 2);
  const float in = SlopeBetween(keys[before], keys[before + 1]);
  const float out = SlopeBetween(keys[after], keys[after + 1]);
  // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. At a peak or a dip the
  // key is level.
  keys[index].slopeIn = keys[index].slopeOut = in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace engine
