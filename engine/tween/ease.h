#pragma once

namespace engine {

/// How a change is paced. `In` starts slowly, `Out` ends slowly, and `Step` waits and then jumps.
// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to a progress of 0, and exactly 1 from 1 on. In between, back and elastic eases overshoot.
float ApplyEase(Ease ease, float progress);

}  // namespace engine
