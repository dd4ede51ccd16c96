#pragma once

#include <glm/vec2.hpp>
#include <span>

namespace pack {

/// Where a sound of `loudness: 0` lands, in LUFS.
inline constexpr float kCommonLoudness = -18;

/// Programme loudness in LUFS: weighted for how ears hear (the K curve, which counts little below 100 Hz and a
/// little more above 2 kHz) and gated so that silences and quiet tails do not pull it down. A sound shorter than
/// the 0.4 s block that it is measured in counts as that block, with silence after it.
float LoudnessOf(std::span<const glm::vec2> frames);
/// The same after a high-pass at so many hertz, roughly what a phone's speaker leaves of it.
float LoudnessAbove(std::span<const glm::vec2> frames, float hertz);

}  // namespace pack
