/*
 * Sounds are played into a loopback mixer, and the tests measure the samples it gives back, so no
 * speaker is needed. The playback cases change a source, let frames run and then listen, because a
 * change reaches the mix gradually. The later cases leave the mixer out: they read the sound files
 * directly and compare peaks, ends and loudness.
 */
#include "engine/audio/sound_source.h"

#include <gtest/gtest.h>

#include <sndfile.hh>

#include "engine/asset/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

// The wide gap between the two bounds keeps a faint remainder from passing as either sound or
// silence.
constexpr float kAudible = 0.02f;
constexpr float kSilent = 0.0001f;

float PeakOfNext(float seconds) {
  float peak = 0;
  for (const float sample : Mixer::Listen(seconds)) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The mixer smooths changes, so this lets one settle first.
float PeakAfterAFrame() {
  // The frame lets components act on the change, and the 0.1 seconds taken from the mixer and
  // thrown away hold the fade. What is measured comes after both.
  RunFrames(1);
  Mixer::Listen(0.1f);
  return PeakOfNext(0.5f);
}

Ref<SoundSource> SourceWith(std::string_view fields) {
  // Doubled braces print as single ones, so "loop: true" becomes "SoundSource: {loop: true}".
  return SpawnFromText(fmt::format("SoundSource: {{{}}}", fields))->Get<SoundSource>();
}

int FramesUntilItEnds(const SoundSource& source) {
  int frames = 0;
  // The limit keeps a sound that never ends from hanging the test. It then returns 1000, far from
  // the expected count.
  for (; source.IsPlaying() && frames < 1000; ++frames) RunFrames(1);
  return frames;
}

// The mixer is opened before a test spawns its sources and closed after the test body, so no mix
// carries over into the next case.
class Audio : public testing::Test {
 protected:
  Audio() { Mixer::OpenLoopback(); }
  ~Audio() override { Mixer::Close(); }
};

TEST_F(Audio, APlayedSoundIsInTheMixUntilItIsMutedCoveredOrDisabled) {
  EXPECT_LT(PeakOfNext(0.1f), kSilent);
  const auto source = SourceWith("sound: Sound/BGM_LOBBY, playOnEnable: true");
  EXPECT_GT(PeakAfterAFrame(), kAudible);

  source->mute = true;
  EXPECT_LT(PeakAfterAFrame(), kSilent);
  // Muting silences the source without stopping it, so it can be heard again without another Play.
  EXPECT_TRUE(source->IsPlaying());
  source->mute = false;
  EXPECT_GT(PeakAfterAFrame(), kAudible);

  const auto cover = SceneObject::Create("Cover");
  Application::SetModal(cover);
  EXPECT_LT(PeakAfterAFrame(), kSilent);
  // Destroying the modal object is enough to uncover the sound. Nothing resets the modal by hand.
  cover->DestroyNow();
  EXPECT_GT(PeakAfterAFrame(), kAudible);

  source->Object().SetActive(false);
  EXPECT_LT(PeakAfterAFrame(), kSilent);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ALoopOutlastsItsLengthAndAOneShotDoesNot) {
  const auto source = SourceWith("sound: Sound/UI_BUTTON, loop: true");
  source->Play();
  RunFrames(30);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_GT(PeakAfterAFrame(), kAudible);

  source->Stop();
  // What is left of the stopped loop is drained here. Otherwise it could be taken for the one-shot
  // in the next measurement.
  Mixer::Listen(0.1f);
  source->PlayOnce(source->sound);
  EXPECT_GT(PeakOfNext(0.2f), kAudible);
  // The one-shot must be over by now: 0.2 seconds were heard above, and another 0.1 pass before
  // this measurement begins.
  EXPECT_LT(PeakAfterAFrame(), kSilent);
}

TEST_F(Audio, ASoundLastsItsLengthOverItsPitchWithOrWithoutADevice) {
  const auto source = SourceWith("sound: Sound/SE_TITLE, pitch: 2, playOnEnable: true");
  const int withDevice = FramesUntilItEnds(*source);
  // Frames run at 60 a second and pitch 2 halves the time, so a sound of 3 seconds would end after
  // 90 frames, give or take one.
  EXPECT_NEAR(withDevice, source->sound->Length() * 60 / 2, 1);

  Mixer::Close();
  source->Play();
  // With the mixer closed nothing consumes samples, yet the source must still end after the same
  // number of frames.
  EXPECT_EQ(FramesUntilItEnds(*source), withDevice);
}

// Read ahead with the mixer open the samples wait in memory; without it only the length is read, and the samples come
// from the file when the sound is first heard.
TEST_F(Audio, ASoundReadAheadIsHeardAndLastsAsOneReadOnPlay) {
  const auto readOnPlay = SourceWith("sound: Sound/SE_TITLE");
  const float length = readOnPlay->sound->Length();
  for (const bool openWhileReading : {true, false}) {
    Mixer::Close();
    if (openWhileReading) Mixer::OpenLoopback();
    // The two passes use different sounds, so the second cannot lean on what the first has already
    // read.
    const auto source = SourceWith(openWhileReading ? "sound: Sound/UI_BUTTON" : "sound: Sound/SE_GAUGE");
    source->sound->ReadAhead();
    // Opened again in both passes, so that playing starts from a fresh mixer whichever way the
    // sound was read.
    Mixer::OpenLoopback();
    source->Play();
    EXPECT_GT(PeakOfNext(0.2f), kAudible) << openWhileReading;
    EXPECT_GT(source->sound->Length(), 0) << openWhileReading;
  }
  readOnPlay->sound->ReadAhead();
  EXPECT_EQ(readOnPlay->sound->Length(), length);
}

TEST(Sounds, EveryOneIsRendered) {
  for (const std::string& path : Resources::List(Sound::kKind)) {
    EXPECT_GT(Resources::Require<Sound>(path)->Length(), 0) << path;
  }
}

std::vector<float> SamplesOf(std::string_view path) {
  SndfileHandle file(Resources::Require<Sound>(path)->File().c_str());
  // A frame holds one sample per channel, interleaved, so the buffer needs frames times channels.
  std::vector<float> samples(file.frames() * Sound::kChannels);
  file.read(samples.data(), std::ssize(samples));
  return samples;
}

/// Decibels of the loudest stretch of so many seconds, or of the whole sound when it is shorter.
double LoudnessOver(std::string_view path, float seconds) {
  const std::vector<float> samples = SamplesOf(path);
  // The window counts samples of both time and channel, and is cut to the sound's size so that a
  // short sound is averaged over its own length.
  const size_t window = std::min<size_t>(seconds * Sound::kSampleRate * Sound::kChannels, samples.size());
  double power = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // A running sum: the newest square is added and the one that leaves the window is taken off,
    // so one pass covers every stretch. With a window of 4, sample 4 comes in as sample 0 goes
    // out.
    power += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    loudest = std::max(loudest, power);
  }
  // The mean square is a power, hence 10 and not 20 times the logarithm.
  return 10 * std::log10(loudest / window);
}

/// Heard, never clipped, and with no click where it starts or stops: a loop joins its end to its start smoothly.
TEST(Sounds, EveryOneIsHeardUnclippedAndWithoutAClickAtItsEnds) {
  constexpr float kQuietestPeak = 0.05f, kLoudestPeak = 0.95f, kStep = 0.02f;
  for (const std::string& path : Resources::List(Sound::kKind)) {
    const std::vector<float> samples = SamplesOf(path);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, kQuietestPeak) << path;
    EXPECT_LT(peak, kLoudestPeak) << path;

    const bool loops = static_cast<bool>(Resources::Document(Sound::kKind, path)["loop"]);
    for (int channel = 0; channel < Sound::kChannels; ++channel) {
      // The last frame starts one frame's worth of samples before the end. Channels are compared
      // separately, since neighbouring samples belong to different ones.
      const float first = samples[channel], last = samples[samples.size() - Sound::kChannels + channel];
      if (loops) {
        // The allowed step grows with the sound: at a peak of 0.5 the jump from end to start must
        // stay below 0.01.
        EXPECT_LT(std::abs(last - first), kStep * peak) << path;
      } else {
        EXPECT_LT(std::abs(first), kStep * peak) << path;
        EXPECT_LT(std::abs(last), kStep * peak) << path;
      }
    }
  }
}

/// The music's bed lies under the clicks of the buttons, and they under a shot.
TEST(Sounds, MusicLiesUnderClicksAndClicksUnderShots) {
  constexpr float kMoment = 0.1f, kWholePass = 60;
  const double click = LoudnessOver("Sound/UI_BUTTON", kMoment);
  for (const char* shot : {"Sound/Gun_rifle_shot", "Sound/Gun_pistol_shot", "Sound/Bow_shot"}) {
    EXPECT_LT(click, LoudnessOver(shot, kMoment)) << shot;
  }
  for (const char* music : {"Sound/BGM_LOBBY", "Sound/BGM_HARBOUR", "Sound/BGM_CAMP"}) {
    // Music is averaged over up to a minute, and that steady level is held against the loudest
    // tenth of a second of a click.
    EXPECT_LT(LoudnessOver(music, kWholePass), click) << music;
  }
}

}  // namespace
}  // namespace engine
