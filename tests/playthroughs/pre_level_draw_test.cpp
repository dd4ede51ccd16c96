/*
 * Opens the pre-level panel at a level below the first draw and at one above it, and checks the
 * draw button's look, its dot and what a tap on it does. The look and the dot are read from the
 * scene anew at each check, so the same helpers serve before and after the spin.
 */
#include "engine/scene/scenes.h"
#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/global_data_source.h"
#include "tests/support/playthrough.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

// Parts the two branches of the test: level 5 must show the button off, level 32 must let it spin
// once.
constexpr int kFirstDraw = 13;

/// The pre-level panel's draw button, as a level shows it.
class DrawButton : public Playthrough, public testing::WithParamInterface<int> {
 protected:
  void OpenPanel(int level) {
    game.Boot();
    PassLevelsUpTo(level - 1, ShootPhase::Gold);
    // Level 32 comes through here and level 5 does not, so the higher one also starts with the
    // first hunts passed.
    if (level > 30) PassLevelsUpTo(GlobalDataSource::kFirstAnimalLevel + 4, ShootPhase::Gold);
    OpenLobby(game);
    TapLevel(game, level);
    game.RunSeconds(1.5f);
  }
  static engine::SceneObject& Spin() { return *engine::Scenes::Find("Draw/Spin"); }
  // Either sign is enough: a greyed group or a button that takes no input. The group may be
  // absent, hence the null test.
  static bool LooksOff() {
    const auto group = Spin().Get<engine::GroupAlpha>();
    return (group && group->grey) || !Spin().Get<engine::Button>()->interactable;
  }
  // The dot is a sibling of the button, so it is reached through the parent.
  static bool ShowsDot() { return Spin().Parent()->Child("Tip")->IsActive(); }
};

TEST_P(DrawButton, LooksOffWhereItCannotSpinAndLosesItsDotOnceSpun) {
  const int level = GetParam();
  OpenPanel(level);
  game.Shot(fmt::format("draw_{}", level));
  if (level < kFirstDraw) {
    EXPECT_TRUE(LooksOff());
    EXPECT_FALSE(ShowsDot());
    game.Tap("Spin");
    game.RunSeconds(4);
    // The tap on the dead button must have started nothing: four seconds later PLAY can still be
    // tapped.
    EXPECT_TRUE(game.CanTap("PLAY"));
    return;
  }
  EXPECT_FALSE(LooksOff());
  EXPECT_TRUE(ShowsDot());
  game.Tap("Spin");
  // The sound marks the start of the roll. The dot must be gone by then, and not just when the
  // reel stops.
  game.WaitUntil("the reel to roll", [] { return Qel::Sound::SoundManager::Instance().IsPlaying("SE_ROLL"); });
  EXPECT_FALSE(ShowsDot());
  game.RunSeconds(4);
  game.Shot(fmt::format("draw_{}_spun", level));
  EXPECT_TRUE(LooksOff());
  EXPECT_FALSE(ShowsDot());
}

INSTANTIATE_TEST_SUITE_P(Level, DrawButton, testing::Values(5, 32));

}  // namespace
}  // namespace playtest
