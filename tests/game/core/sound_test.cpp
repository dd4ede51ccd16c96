/*
 * Plays sounds through the manager and looks at which of the engine's channels are busy. Channel 0
 * belongs to the music and the rest to effects, so a string with one character for each channel
 * shows the whole state at a glance. Muting, fading and scene changes are all judged by that
 * string.
 */
#include <gtest/gtest.h>

#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/bg_music.h"
#include "game/core/sound/sound_engine.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_utils.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_data_folder.h"

namespace Qel::Sound {
namespace {

class SoundChannels : public testing::Test {
 protected:
  /// One character a channel: "#" while it plays.
  static std::string Channels() {
    // Lets two frames pass first, so that requests made just before are visible in the channels.
    RunFrames(2);
    std::string channels;
    for (int i = 0; i < SoundEngine::AUDIO_SOURCE_MAX_COUNT; ++i) {
      channels += SoundEngine::Instance().Source(i).IsPlaying() ? '#' : '.';
    }
    return channels;
  }

  TemporaryDataFolder folder;
  SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundChannels, TheMuteSettingDecidesWhatPlays) {
  // The setting is compared as a whole and not bit by bit: 1 silences the music, 2 the effects and
  // 3 both, yet 7 silences nothing.
  const std::pair<int16_t, std::string> cases[] = {
      {0, "##......"}, {1, ".#......"}, {2, "#......."}, {3, "........"}, {7, "##......"}};
  for (const auto& [mute, expected] : cases) {
    Data::PlayerProxy::Instance().SetMuteType(mute);
    // Clears the channels, or sounds from the previous setting would show up in this one.
    sound.StopAll();
    sound.PlayBGM("BGM_LOBBY");
    sound.Play("SE_TITLE");
    EXPECT_EQ(Channels(), expected) << mute;
  }
}

TEST_F(SoundChannels, EffectsNeverTakeTheMusicChannelAndAreFoundOnAnyOfTheirOwn) {
  // There are eight requests for seven effect channels, and the music channel stays free all the
  // same.
  for (int i = 0; i < 8; ++i) sound.Play("SE_TITLE");
  EXPECT_EQ(Channels(), ".#######");
  sound.Stop(1);
  EXPECT_TRUE(sound.IsPlaying("SE_TITLE"));
  // Channel 1 is free again but stays empty, because this call does not start a sound that is
  // already playing on another channel. The matching stop silences every channel that plays it.
  Global::SoundEffPlay("SE_TITLE");
  EXPECT_EQ(Channels(), "..######");
  Global::SoundEffStop("SE_TITLE");
  EXPECT_EQ(Channels(), "........");
}

TEST_F(SoundChannels, FadedMusicStopsAndTheNextPlaysAtFullVolume) {
  sound.PlayBGM("BGM_LOBBY");
  RunFrames(2);
  sound.FadeOutSound(0, 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(SoundEngine::Instance().Source(0).volume, 0.5f, 0.02f);
  RunSeconds(0.5f);
  EXPECT_EQ(Channels(), "........");
  sound.PlayBGM("BGM_LOBBY");
  EXPECT_EQ(Channels(), "#.......");
  // The fade lowered this channel's own volume, so it must be raised again or the next tune would
  // be inaudible.
  EXPECT_EQ(SoundEngine::Instance().Source(0).volume, 1);
}

TEST_F(SoundChannels, TheLobbyMusicStartsOnArrivalExceptAfterAMatchAndFollowsTheMuteSwitch) {
  FSM::GamePlayFSM& states = FSM::GamePlayFSM::Instance();
  states.registerStateReceiver(engine::SceneObject::Create("Music")->Add<BGMusic>().Get());
  // A match result is waiting, so the first arrival in the lobby stays silent. The second comes
  // from Splash and starts the music, although the test does not reset the phase.
  Data::PlayerProxy::Instance().forBGPhase = Data::ShootPhase::Gold;
  OrrinUtils::JumpToScene(&states, "Bake_Dust2", "Game");
  EXPECT_EQ(Channels(), "........");
  OrrinUtils::JumpToScene(&states, "Splash", "Game");
  EXPECT_EQ(Channels(), "#.......");
  states.ReportMuteChanged(1);
  EXPECT_EQ(Channels(), "........");
  // Lifting the mute starts the music again without another scene change.
  states.ReportMuteChanged(0);
  EXPECT_EQ(Channels(), "#.......");
}

}  // namespace
}  // namespace Qel::Sound
