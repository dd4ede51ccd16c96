/*
 * Checks how stamina grows back with time, both while the game is away and while it runs. ComeBack
 * stores a point count and a time stamp, replaces the keeper and records the countdown text it
 * reports.
 */
#include "engine/platform/preferences.h"
#include "game/core/global.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/save/player.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "tests/support/playthrough.h"

namespace {

class Stamina : public Playthrough {
 protected:
  /// A new keeper, as after a start with that much stored that long ago.
  void ComeBack(int stored, int secondsAway) {
    game.Boot();
    PhysicalContrl::Keeper().DestroyNow();
    corvane::Player::Instance().SetHp(stored);
    engine::Preferences::SetInt(Global::timeStampChange, Qel::Util::Utils::GetCurrentTimeUnix() - secondsAway);
    PhysicalContrl::Keeper().OnChange.Add(nullptr,
                                          [this](int, std::string text, bool) { countdown = std::move(text); });
    game.RunFrames();
  }

  std::string countdown;
};

// A point takes 1800 seconds. After 4500 seconds two points are added and 900 seconds count on,
// leaving 15:00; 90000 seconds stop at the maximum of 5 with no countdown; a stamp in the future
// starts a full interval.
TEST_F(Stamina, CatchesUpOnePointAnIntervalAndIgnoresAClockSetBack) {
  const struct {
    int stored, secondsAway, expected;
    const char* countdown;
  } cases[] = {{2, 1790, 2, "00:10"}, {2, 4500, 4, "15:00"}, {4, 90000, 5, ""}, {2, -9000, 2, "30:00"}};
  for (const auto& c : cases) {
    ComeBack(c.stored, c.secondsAway);
    EXPECT_EQ(PhysicalContrl::physicalVaule, c.expected) << c.secondsAway;
    EXPECT_EQ(countdown, c.countdown);
  }
}

TEST_F(Stamina, TheCountdownAddsAPointAndSavesIt) {
  ComeBack(2, 1797);
  game.RunSeconds(4);
  EXPECT_EQ(corvane::Player::Instance().Hp(), 3);
}

TEST_F(Stamina, SpendingKeepsWhatWasCaughtUpAndTheRunningInterval) {
  ComeBack(2, 4500);
  PhysicalContrl::SpendOne();
  // Turning the kept stamp back into seconds away stores the same moment again, so 2 + 2 - 1 = 3
  // points and the half-used interval must both survive.
  ComeBack(corvane::Player::Instance().Hp(), Qel::Util::Utils::GetCurrentTimeUnix() - PhysicalContrl::preTimeStamp);
  EXPECT_EQ(PhysicalContrl::physicalVaule, 3);
  EXPECT_EQ(countdown, "15:00");
}

}  // namespace
