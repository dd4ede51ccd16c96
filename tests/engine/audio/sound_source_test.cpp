#include "engine/audio/sound_source.h"

#include <gtest/gtest.h>

#include "engine/asset/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

constexpr float kAudible = 0.02f;
constexpr float kSilent = 0.0001f;

float PeakOfNext(float seconds) {
  float peak = 0;
  for (const float sample : Mixer::Listen(seconds)) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The mixer smooths changes, so this lets one settle first.
float PeakAfterAFrame() {
  RunFrames(1);
  Mixer::Listen(0.1f);
  return PeakOfNext(0.5f);
}

Ref<SoundSource> SourceWith(std::string_view fields) {
  return SpawnFromText(fmt::format("SoundSource: {{{}}}", fields))->Get<SoundSource>();
}

int FramesUntilItEnds(const SoundSource& source) {
  int frames = 0;
  for (; source.IsPlaying() && frames < 1000; ++frames) RunFrames(1);
  return frames;
}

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
  EXPECT_TRUE(source->IsPlaying());
  source->mute = false;
  EXPECT_GT(PeakAfterAFrame(), kAudible);

  const auto cover = SceneObject::Create("Cover");
  Application::SetModal(cover);
  EXPECT_LT(PeakAfterAFrame(), kSilent);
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
  Mixer::Listen(0.1f);
  source->PlayOnce(source->sound);
  EXPECT_GT(PeakOfNext(0.2f), kAudible);
  EXPECT_LT(PeakAfterAFrame(), kSilent);
}

TEST_F(Audio, ASoundLastsItsLengthOverItsPitchWithOrWithoutADevice) {
  const auto source = SourceWith("sound: Sound/SE_TITLE, pitch: 2, playOnEnable: true");
  const int withDevice = FramesUntilItEnds(*source);
  EXPECT_NEAR(withDevice, source->sound->Length() * 60 / 2, 1);

  Mixer::Close();
  source->Play();
  EXPECT_EQ(FramesUntilItEnds(*source), withDevice);
}

TEST(Sounds, EveryOneIsRendered) {
  for (const std::string& path : Resources::List(Sound::kKind)) {
    EXPECT_GT(Resources::Require<Sound>(path)->Length(), 0) << path;
  }
}

}  // namespace
}  // namespace engine
