/*
 * Turns linear progress into eased progress. Only the In curve of each family is written out;
 * ApplyEase derives Out by mirroring it and InOut by joining two half-sized copies. This rests on
 * Ease listing each family as In, Out, InOut, in the order of kFamilies.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Dips below zero first: at 0.5 it is about -0.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Parabolas, each half as wide as the next.
float Bounce(float t) {
  // The hops laid end to end: 1 for the first half-hop, then 1, 0.5 and 0.25.
  constexpr float kFalls = 2.75f;
  constexpr struct {
    float middle, halfWidth;
  } kHops[] = {{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}};
  const float x = (1 - t) * kFalls;
  float height = 0;
  for (const auto [middle, halfWidth] : kHops) {
    height = std::max(height, halfWidth * halfWidth - (x - middle) * (x - middle));
  }
  return height;
}

/// The `In` form of each family, in the order of `Ease`.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

}  // namespace

float ApplyEase(Ease ease, float progress) {
  if (progress >= 1) return 1;
  if (progress <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return progress;

  enum Form { In, Out, InOut, FormCount };
  // OutQuad gives 4: family 4 / 3 = 1, form 4 % 3 = 1. At progress 0.25 it returns 1 - 0.75 * 0.75
  // = 0.4375.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto easeIn = kFamilies[index / FormCount];
  if (index % FormCount == In) return easeIn(progress);
  if (index % FormCount == Out) return 1 - easeIn(1 - progress);
  return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
}

}  // namespace engine
