/*
 * Measures how loud stereo frames sound, as a gated mean in LUFS. Both public functions send the
 * frames through a chain of second-order filters, which leaves one power value per frame, and
 * GatedLoudness then averages that power over overlapping blocks. They differ in the chain alone:
 * LoudnessAbove puts two high-passes ahead of the K curve.
 */
#include "tools/pack/sounds/loudness.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/sound.h"

namespace pack {
namespace {

constexpr double kRate = engine::Sound::kSampleRate;

/// A second-order section, from the analogue prototype's corner, quality and gain so that it fits any rate.
struct Filter {
  // Already divided by a0, which is therefore 1 and not stored. WeightedPower subtracts the a
  // terms, so their signs must stay as they are.
  double b0, b1, b2, a1, a2;

  static Filter HighShelf(double hertz, double quality, double decibels) {
    // The shelf lifts the highs by a squared, hence 40 and not 20: for 4 dB, a is 1.259 and its
    // square 1.585, which is 4 dB of amplitude.
    const double a = std::pow(10, decibels / 40), w = 2 * std::numbers::pi * hertz / kRate;
    const double alpha = std::sin(w) / (2 * quality), c = std::cos(w), root = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + root;
    return {a * ((a + 1) + (a - 1) * c + root) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - root) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - root) / a0};
  }

  static Filter HighPass(double hertz, double quality) {
    const double w = 2 * std::numbers::pi * hertz / kRate, alpha = std::sin(w) / (2 * quality), c = std::cos(w);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
  }
};

/// The two stages of the K curve: the head's lift of the highs, and a high-pass that leaves out the lowest bass.
const Filter kWeighting[] = {Filter::HighShelf(1681.974450955533, 0.7071752369554196, 3.999843853973347),
                             Filter::HighPass(38.13547087602444, 0.5003270373238773)};

/// Each channel through the filters, squared.
std::vector<double> WeightedPower(std::span<const glm::vec2> frames, std::span<const Filter> filters) {
  std::vector<double> power(frames.size());
  for (int channel = 0; channel < engine::Sound::kChannels; ++channel) {
    std::vector<double> signal(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) signal[i] = frames[i][channel];
    for (const Filter& f : filters) {
      double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
      for (double& sample : signal) {
        const double y = f.b0 * sample + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        x2 = std::exchange(x1, sample);
        y2 = std::exchange(y1, y);
        // Written back in place, so that the next filter works on this one's output.
        sample = y;
      }
    }
    for (size_t i = 0; i < frames.size(); ++i) power[i] += signal[i] * signal[i];
  }
  return power;
}

double Lufs(double power) { return -0.691 + 10 * std::log10(power); }

float GatedLoudness(const std::vector<double>& power) {
  constexpr double kBlockSeconds = 0.4, kStepSeconds = 0.1, kSilence = -70, kRelativeGate = 10;
  const auto block = static_cast<size_t>(kBlockSeconds * kRate), step = static_cast<size_t>(kStepSeconds * kRate);
  std::vector<double> blocks;
  double sum = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    // A running sum over the last block: the new frame enters and the one that falls out of the
    // 0.4 s leaves. A block is stored every 0.1 s, so neighbours share three quarters of their
    // frames.
    sum += power[i] - (i >= block ? power[i - block] : 0);
    if (i + 1 >= block && (i + 1 - block) % step == 0) blocks.push_back(sum / block);
  }
  // The sum is still divided by a whole block, so 0.1 s of sound counts a quarter of its power.
  if (blocks.empty()) blocks.push_back(sum / block);

  const auto meanAbove = [&](double gate) {
    double total = 0;
    int count = 0;
    for (const double z : blocks) {
      if (Lufs(z) <= gate) continue;
      total += z;
      ++count;
    }
    return count > 0 ? total / count : 0;
  };
  // The first mean leaves out blocks at or below -70 and sets the second gate 10 below itself.
  // With as many blocks at -20 as at -50, the first mean is about -23, the gate -33, and the
  // result -20.
  const double ungated = meanAbove(kSilence);
  if (ungated <= 0) return -HUGE_VALF;
  return static_cast<float>(Lufs(meanAbove(Lufs(ungated) - kRelativeGate)));
}

}  // namespace

float LoudnessOf(std::span<const glm::vec2> frames) { return GatedLoudness(WeightedPower(frames, kWeighting)); }

float LoudnessAbove(std::span<const glm::vec2> frames, float hertz) {
  // Two sections fall off below the corner about as steeply as a small speaker does.
  constexpr double kButterworth = std::numbers::sqrt2 / 2;
  // Each section is 3 dB down at its corner, so the pair is 6 dB down there.
  const Filter filters[] = {Filter::HighPass(hertz, kButterworth), Filter::HighPass(hertz, kButterworth), kWeighting[0],
                            kWeighting[1]};
  return GatedLoudness(WeightedPower(frames, filters));
}

}  // namespace pack
