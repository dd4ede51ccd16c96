/*
 * Holds stereo sound as a list of frames and does the arithmetic on it that sox is not used for.
 * Times in seconds become frame numbers through FramesIn and go back through TimeOf. Most
 * operations change the track in place, while Warped builds a new one. Levels count the louder
 * channel, and a gain applies to both alike, so the stereo image stays put.
 */
#include "tools/pack/sounds/track.h"

#include <cstring>
#include <deque>
#include <numbers>
#include <sndfile.hh>
#include <utility>

#include "engine/audio/sound.h"
#include "tools/pack/sounds/loudness.h"

namespace pack {
namespace {

constexpr int kRate = engine::Sound::kSampleRate;

// Rounds to the nearest frame. The result is unsigned, so the time must not be negative.
size_t FramesIn(float seconds) { return std::lround(static_cast<double>(seconds) * kRate); }
float TimeOf(size_t frame) { return static_cast<float>(frame) / kRate; }
float Level(glm::vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

}  // namespace

Track Track::FromRaw(std::string_view bytes) {
  Track track;
  track.frames.resize(bytes.size() / sizeof(glm::vec2));
  // Copies the size of the whole frames, not of the input: of 20 bytes, two frames of 8 are kept
  // and the last 4 dropped.
  std::copy_n(bytes.data(), track.Raw().size(), reinterpret_cast<char*>(track.frames.data()));
  return track;
}

std::string_view Track::Raw() const {
  return {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(glm::vec2)};
}

void Track::SaveWav(const std::filesystem::path& file) const {
  SndfileHandle wav(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, engine::Sound::kChannels, kRate);
  // libsndfile converts floats between -1 and 1 to 16 bits. A lower count than asked for means
  // that the file is incomplete.
  if (wav.writef(reinterpret_cast<const float*>(frames.data()), std::ssize(frames)) != std::ssize(frames)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

float Track::Seconds() const { return TimeOf(frames.size()); }

float Track::Peak() const {
  float peak = 0;
  for (const glm::vec2& frame : frames) peak = std::max(peak, Level(frame));
  return peak;
}

float Track::Loudness() const { return LoudnessOf(frames); }

void Track::Scale(float factor) {
  for (glm::vec2& frame : frames) frame *= factor;
}

void Track::Shape(const std::function<float(float)>& gain) {
  for (size_t i = 0; i < frames.size(); ++i) frames[i] *= gain(TimeOf(i));
}

Track Track::Warped(float seconds, const std::function<float(float)>& speed) const {
  Track warped;
  double position = 0;
  // Both neighbours of the position must exist for the mix below, so the track ends early if the
  // wave runs out. A speed of 2 takes every second frame and sounds an octave higher.
  for (size_t i = 0; i < FramesIn(seconds) && position + 1 < frames.size(); position += speed(TimeOf(i++))) {
    const auto before = static_cast<size_t>(position);
    warped.frames.push_back(glm::mix(frames[before], frames[before + 1], static_cast<float>(position - before)));
  }
  return warped;
}

void Track::Add(const Track& other, float atSeconds, float volume) {
  const size_t start = FramesIn(atSeconds);
  // Grows the track if need be and never shortens it; new frames are silent, so a gap before
  // `start` is too.
  frames.resize(std::max(frames.size(), start + other.frames.size()));
  for (size_t i = 0; i < other.frames.size(); ++i) frames[start + i] += other.frames[i] * volume;
}

void Track::TrimSilentEnd() {
  constexpr float kInaudibleShare = 0.002f;
  // Relative to the peak, about 54 dB below it. A wholly silent track ends up empty.
  const float inaudible = Peak() * kInaudibleShare;
  while (!frames.empty() && Level(frames.back()) <= inaudible) frames.pop_back();
}

void Track::RemoveRumble() {
  constexpr float kLowestHeard = 20;
  const float keep = std::exp(-2 * std::numbers::pi_v<float> * kLowestHeard / kRate);
  glm::vec2 before(0), after(0);
  for (glm::vec2& frame : frames) {
    // A steady offset cancels in the difference, and what is left of it in `after` dies away by
    // `keep`.
    after = frame - before + keep * after;
    before = std::exchange(frame, after);
  }
}

void Track::LimitPeaks(float ceiling) {
  // The gain falls over the few milliseconds before a peak and comes back over a twentieth of a second after it, too
  // slowly for either to be heard as a click or as a wobble of the bass.
  constexpr float kAheadSeconds = 0.003f, kRecoverySeconds = 0.05f;
  const auto ahead = static_cast<ptrdiff_t>(FramesIn(kAheadSeconds));
  const auto size = std::ssize(frames);
  std::vector<float> allowed(frames.size());
  // A level of 1.8 under a ceiling of 0.9 allows a gain of 0.5. The tiny floor keeps silence from
  // dividing by zero.
  for (ptrdiff_t i = 0; i < size; ++i) allowed[i] = std::min(1.0f, ceiling / std::max(Level(frames[i]), 1e-9f));

  // The least that is allowed within `ahead` on either side, then its mean over `ahead`: never above what any
  // frame allows, and without steps.
  std::vector<float> least(frames.size());
  std::deque<ptrdiff_t> window;
  for (ptrdiff_t i = 0; i < size + ahead; ++i) {
    if (i < size) {
      while (!window.empty() && allowed[window.back()] >= allowed[i]) window.pop_back();
      // The window's gains rise from front to back, as larger ones were dropped from the back, so
      // the front is the least.
      window.push_back(i);
    }
    while (window.front() < i - 2 * ahead) window.pop_front();
    if (i >= ahead) least[i - ahead] = allowed[window.front()];
  }
  // The share of the gap to full gain that is won back per frame, which shrinks the gap to 1/e in
  // 0.05 s.
  const float recovery = 1 - std::exp(-1 / (kRecoverySeconds * kRate));
  double sum = 0;
  float gain = 1;
  for (ptrdiff_t i = 0; i < size + ahead / 2; ++i) {
    if (i < size) sum += least[i];
    if (i >= ahead) sum -= least[i - ahead];
    const ptrdiff_t at = i - ahead / 2;
    if (at < 0) continue;
    // Near the ends the mean covers fewer frames: with `ahead` at 100, i = 60 sets frame 10 from
    // the 61 frames 0 to 60.
    const ptrdiff_t counted = std::min(i, size - 1) - std::max<ptrdiff_t>(i - ahead + 1, 0) + 1;
    // The gain follows the mean down at once but climbs no faster than the recovery allows.
    gain = std::min(gain + (1 - gain) * recovery, static_cast<float>(sum / counted));
    frames[at] = glm::clamp(frames[at] * gain, -ceiling, ceiling);
  }
}

void Track::FoldIntoLoop(float seconds) {
  const size_t length = FramesIn(seconds);
  // With a loop of 10 s, the sound from 10 to 12 s is added to the first two seconds. The modulo
  // needs a length above 0.
  for (size_t i = length; i < frames.size(); ++i) frames[i % length] += frames[i];
  frames.resize(length);
}

}  // namespace pack
