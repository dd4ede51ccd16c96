#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/asset/data.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// How a track runs from one key to the next.
struct Pacing {
  /// `fallback` when `data` is nothing.
  static Pacing Read(const Data& data, Pacing fallback);

  Ease ease = Ease::Linear;
  bool spline = false;
};

/// A value as a function of a clip's time: keys, a wave or a cycle. One number fills all four places of a value.
class Track {
 public:
  struct Key {
    float time = 0;
    Vec4 value;
    /// The way into this key.
    Pacing pacing;
  };

  /// `neutral` fills the places that a short vector leaves out, and is what a wave swings around. The whole track is
  /// late by `delay` seconds.
  static Track Read(const Data& data, Pacing pacing, float neutral, float delay = 0);
  /// A time in seconds, or "end", which reads as infinity until the length is known.
  static float ReadTime(const Data& data);

  /// The time of its last key that does not depend on the clip's length.
  float NeededLength() const;
  /// Whether it has no meaning in a clip without a length.
  bool SpansClip() const;
  void FitTo(float clipLength);
  /// Turns a constant into a steady rise from zero to that value.
  void RampIfConstant();

  Vec4 ValueAt(float time) const;
  /// The last key up to that time, or the first. Only for a track with keys.
  const Key& KeyAt(float time) const;
  Vec4 SteppedValueAt(float time) const { return keys.empty() ? ValueAt(time) : KeyAt(time).value; }
  const std::vector<Key>& Keys() const { return keys; }
  /// Each key as it was written, for fields that are not made of numbers. Kept apart, so that the keys lie close.
  const std::vector<Data>& Sources() const { return sources; }
  /// That of `KeyAt`.
  const Data& SourceAt(float time) const { return sources[IndexAt(time)]; }
  bool IsNumeric() const { return numeric; }

 private:
  enum class WaveShape : std::uint8_t { Sine, Lift, Bounce };

  Vec4 ReadValue(const Data& data);
  void AddKey(float time, const Data& value, Pacing pacing);
  void ReadKeys(const Data& list, Pacing pacing);
  void ReadGenerator(const Data& map, Pacing pacing);
  size_t IndexAt(float time) const;
  Vec4 SlopeAt(size_t index) const;
  Vec4 KeyedValue(float time) const;
  Vec4 CycleValue(float turn) const;
  Vec4 WaveValue(float turn) const;

  // What a value is worked out from comes first, keys before waves, in the order that it is read.
  std::vector<Key> keys;
  float delay = 0;
  float length = 0;
  float cycles = 1;
  float phase = 0;
  WaveShape shape = WaveShape::Sine;
  std::vector<Vec4> cycle;
  Vec4 amplitude, centre;
  std::vector<Data> sources;
  float neutral = 0;
  bool numeric = true;
};

}  // namespace engine
