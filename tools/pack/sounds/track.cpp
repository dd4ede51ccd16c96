#include "tools/pack/sounds/track.h"

#include <cstring>
#include <sndfile.hh>

#include "engine/audio/sound.h"

namespace pack {
namespace {

constexpr int kRate = engine::Sound::kSampleRate;

size_t FramesIn(float seconds) { return std::lround(static_cast<double>(seconds) * kRate); }
float TimeOf(size_t frame) { return static_cast<float>(frame) / kRate; }
float Level(glm::vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }
double Power(glm::vec2 frame) { return glm::dot(frame, frame) / 2; }

}  // namespace

Track Track::FromRaw(std::string_view bytes) {
  Track track;
  track.frames.resize(bytes.size() / sizeof(glm::vec2));
  std::copy_n(bytes.data(), track.Raw().size(), reinterpret_cast<char*>(track.frames.data()));
  return track;
}

std::string_view Track::Raw() const {
  return {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(glm::vec2)};
}

void Track::SaveWav(const std::filesystem::path& file) const {
  SndfileHandle wav(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, engine::Sound::kChannels, kRate);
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

float Track::Loudness() const {
  const size_t window = FramesIn(0.1f);
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    sum += Power(frames[i]) - (i >= window ? Power(frames[i - window]) : 0);
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(loudest / window));
}

void Track::Scale(float factor) {
  for (glm::vec2& frame : frames) frame *= factor;
}

void Track::Shape(const std::function<float(float)>& gain) {
  for (size_t i = 0; i < frames.size(); ++i) frames[i] *= gain(TimeOf(i));
}

Track Track::Warped(float seconds, const std::function<float(float)>& speed) const {
  Track warped;
  double position = 0;
  for (size_t i = 0; i < FramesIn(seconds) && position + 1 < frames.size(); position += speed(TimeOf(i++))) {
    const auto before = static_cast<size_t>(position);
    warped.frames.push_back(glm::mix(frames[before], frames[before + 1], static_cast<float>(position - before)));
  }
  return warped;
}

void Track::Add(const Track& other, float atSeconds, float volume) {
  const size_t start = FramesIn(atSeconds);
  frames.resize(std::max(frames.size(), start + other.frames.size()));
  for (size_t i = 0; i < other.frames.size(); ++i) frames[start + i] += other.frames[i] * volume;
}

void Track::TrimSilentEnd() {
  constexpr float kInaudibleShare = 0.002f;
  const float inaudible = Peak() * kInaudibleShare;
  while (!frames.empty() && Level(frames.back()) <= inaudible) frames.pop_back();
}

void Track::FoldIntoLoop(float seconds) {
  const size_t length = FramesIn(seconds);
  for (size_t i = length; i < frames.size(); ++i) frames[i % length] += frames[i];
  frames.resize(length);
}

}  // namespace pack
