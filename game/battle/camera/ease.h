/*
 * Builds each easing curve from one function on 0 to 1. Flipped turns an ease-in into its
 * ease-out, Whole stretches a curve over the full duration, and Halves joins two of them at the
 * midpoint.
 */
#pragma once

#include "engine/base/math.h"

/// Easing curves. Each takes (variation, elapsed, delay, offset), and goes from `offset` to `offset + variation` while
/// `elapsed` goes from 0 to `delay`.
namespace Ease {

// Clamping holds the end value once the time has run out. The delay must not be 0, as it divides.
inline float CalcProgress(float elapsed, float delay) { return engine::Clamp01(elapsed / delay); }
inline float CalcProgressInHalf(float elapsed, float delay) { return engine::Clamp(elapsed / (delay / 2), 0, 2); }

namespace detail {

template <int exponent>
float Power(float p) {
  return std::pow(p, static_cast<float>(exponent));
}
inline float Sine(float p) { return 1 - std::cos(p * engine::kPi / 2); }
// Yields about 0.001 at 0, so ExpoIn starts slightly above its offset.
inline float Expo(float p) { return std::exp2(10 * (p - 1)); }
inline float Circ(float p) { return 1 - std::sqrt(1 - p * p); }

template <auto curve>
float Flipped(float p) {
  return 1 - curve(1 - p);
}

template <auto curve>
float Whole(float variation, float elapsed, float delay, float offset) {
  return offset + variation * curve(CalcProgress(elapsed, delay));
}

// q runs from 0 to 2, one unit for each half. QuadInOut with variation 10 at three quarters of the
// time has q = 1.5, and gives 5 * (1 + 0.75) = 8.75.
template <auto first, auto second>
float Halves(float variation, float elapsed, float delay, float offset) {
  const float q = CalcProgressInHalf(elapsed, delay);
  return offset + variation / 2 * (q < 1 ? first(q) : 1 + second(q - 1));
}

}  // namespace detail

#define EASE_FAMILY(Name, curve)                                                     \
  inline constexpr auto Name##In = detail::Whole<curve>;                             \
  inline constexpr auto Name##Out = detail::Whole<detail::Flipped<curve>>;           \
  inline constexpr auto Name##InOut = detail::Halves<curve, detail::Flipped<curve>>; \
  inline constexpr auto Name##OutIn = detail::Halves<detail::Flipped<curve>, curve>

EASE_FAMILY(Quad, detail::Power<2>);
EASE_FAMILY(Cubic, detail::Power<3>);
EASE_FAMILY(Quart, detail::Power<4>);
EASE_FAMILY(Quint, detail::Power<5>);
EASE_FAMILY(Sine, detail::Sine);
EASE_FAMILY(Expo, detail::Expo);
EASE_FAMILY(Circ, detail::Circ);

#undef EASE_FAMILY

inline constexpr auto Linear = detail::Whole<detail::Power<1>>;
inline constexpr auto Swing = QuadOut;

}  // namespace Ease
