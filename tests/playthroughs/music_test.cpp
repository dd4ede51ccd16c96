// What a player hears of the music, through the engine's own mixer. The effects are switched off in the settings, so
// that all that can be heard is music.

#include "engine/audio/mixer.h"
#include "engine/scene/scenes.h"
#include "game/core/game.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/core/sound/mute_type.h"
#include "game/core/sound/sound_engine.h"
#include "game/data/state/global_data_source.h"
#include "game/modes/practice/cs_game_view.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/campaign.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/practice.h"

namespace playtest {
namespace {

using Qel::Sound::SoundEngine;

/// Music lies some 30 dB under full scale and may rest a moment, so a half second of it peaks well over this.
constexpr float kAudible = 0.01f;
constexpr float kStretchSeconds = 0.5f;
constexpr int kMusicChannel = 0;

class Music : public Playthrough {
 protected:
  /// Opens the mixer, which a process that is to be copied for an earlier run must not have open yet.
  void StartListening() {
    engine::Mixer::OpenLoopback();
    game.afterFrame = [this] {
      float peak = 0;
      for (const float sample : engine::Mixer::Listen(Session::kFrameSeconds)) peak = std::max(peak, std::abs(sample));
      peaks.push_back(peak);
    };
  }
  ~Music() override { engine::Mixer::Close(); }

  void Boot() {
    StartListening();
    game.Boot();
    SwitchEffectsOff();
  }

  /// Boots into a battle of that level.
  void Enter(int level) {
    StartListening();
    EnterLevel(game, level);
    SwitchEffectsOff();
  }

  static void SwitchEffectsOff() {
    Qel::Data::PlayerProxy::Instance().SetMuteType(static_cast<int16_t>(Qel::Sound::MuteType::SoundEff));
  }

  float Now() const { return static_cast<float>(peaks.size()) * Session::kFrameSeconds; }

  /// Whether anything was heard between these times, as seconds from the start of the test.
  bool HeardBetween(float from, float to) const {
    const auto frame = [](float seconds) {
      return static_cast<size_t>(std::max(seconds, 0.0f) / Session::kFrameSeconds);
    };
    for (size_t i = frame(from); i < std::min(frame(to), peaks.size()); ++i) {
      if (peaks[i] > kAudible) return true;
    }
    return false;
  }

  /// Listens for a while, and says whether the lobby's theme played all through it.
  bool LobbyThemeKeepsPlaying(float seconds) {
    const float start = Now();
    bool themeAllThrough = true;
    for (float end = start + seconds; Now() < end;) {
      game.RunSeconds(kStretchSeconds);
      themeAllThrough &= HeardBetween(Now() - kStretchSeconds, Now()) &&
                         SoundEngine::Instance().IsPlaying("BGM_LOBBY", 1 << kMusicChannel);
    }
    return themeAllThrough;
  }

  /// Says whether the lobby's theme could be heard within a second of the lobby's arrival, which is now, and for a
  /// while after.
  bool LobbyThemeGreetsArrival() {
    const float arrival = Now();
    game.RunSeconds(1);
    return HeardBetween(arrival, arrival + 1) && LobbyThemeKeepsPlaying(5);
  }

  /// The loudest sample of every frame since the mixer opened.
  std::vector<float> peaks;
};

TEST_F(Music, TheLobbysThemeFollowsAWonBattle) {
  Boot();
  game.LogIn();
  WaitForBattle(game);
  Bot(game).PlayToWin();
  LeaveBattle(game);
  EXPECT_TRUE(LobbyThemeGreetsArrival());
}

TEST_F(Music, TheLobbysThemeFollowsALostBattle) {
  Enter(2);
  Bot(game).ShootTheSky();
  LeaveBattle(game);
  EXPECT_TRUE(LobbyThemeGreetsArrival());
}

TEST_F(Music, TheLobbysThemeFollowsAHunt) {
  Enter(GlobalDataSource::kFirstAnimalLevel);
  Bot(game).PlayToWin();
  LeaveBattle(game);
  EXPECT_TRUE(LobbyThemeGreetsArrival());
}

TEST_F(Music, TheLobbysThemeFollowsAPracticeBattle) {
  Boot();
  PassLevelsUpTo(4, ShootPhase::Gold);
  OpenLobby(game);
  CsGameView::Open();
  game.Tap("Bottom/Enter", 20);
  WaitForBattle(game);
  Bot bot(game);
  FightPractice(game, bot);
  game.WaitForScene(SceneName::GameScene, 30);
  EXPECT_TRUE(LobbyThemeGreetsArrival());
}

/// The title starts the theme, and arriving in the lobby lets it play on from where it is.
TEST_F(Music, AReturningPlayersThemeRunsOnFromTheTitleIntoTheLobby) {
  InAnEarlierRun([&] { PlayCampaign(game, 1); });
  Boot();
  const engine::SoundSource& music = SoundEngine::Instance().Source(kMusicChannel);
  game.WaitUntil("the title's music", [&] { return music.IsPlaying(); });
  game.LogIn();
  float position = music.Position();
  for (const float end = Now() + 5; Now() < end; game.RunFrames()) {
    ASSERT_GE(music.Position(), position) << "at " << Now() << " s";
    position = music.Position();
  }
  EXPECT_TRUE(LobbyThemeKeepsPlaying(2));
}

/// From the title through three levels and whatever the game offers between them, every scene has its music.
TEST_F(Music, EverySceneOfACampaignIsHeardWithinASecond) {
  Boot();
  std::vector<std::pair<std::string, float>> arrivals;
  engine::Scenes::Loaded().Add(&corvane::Game::Instance(), [&](const std::string& scene, engine::SceneMode) {
    arrivals.emplace_back(scene, Now());
  });
  PlayCampaign(game, 3);
  game.RunSeconds(1);
  EXPECT_GE(arrivals.size(), 6u);
  for (const auto& [scene, at] : arrivals) EXPECT_TRUE(HeardBetween(at, at + 1)) << scene << " at " << at << " s";
}

}  // namespace
}  // namespace playtest
