/*
 * Plays through a made-up track of 90 levels and nine hunts to check when a chapter opens and
 * which level is offered next. Reach() sets the progress, OfferAfter() picks the level just played
 * and asks for the next. The progress lives in shared objects, so steps within a test build on
 * each other.
 */
#include "tests/game/data/state/state_fixture.h"

namespace {

/// Three chapters. Every tenth level opens a hunt.
class Progression : public StateFixture {
 protected:
  Progression() {
    tables().Chapter = {{1, 0, 0}, {2, 60, 2}, {3, 120, 4}};
    for (int id = 1; id <= 90; ++id) {
      const bool opensHunt = id % 10 == 0;
      // Levels 10 to 19 share hunt 10001, 20 to 29 share 10002 and so on; those below 10 have
      // none.
      const int hunt = id < 10 ? 0 : 10000 + id / 10;
      tables().Level.push_back({.ID = id});
      tables().LevelLink.push_back({id, id, hunt, opensHunt});
      if (!opensHunt) continue;
      tables().Level.push_back({.ID = hunt, .gameType = 3});
      tables().LevelLink.push_back({hunt, id, hunt, 0});
    }
    tables().BuildIndexes();
  }

  void Reach(int level, int hunt, int stars, int medals) {
    proxy().SetMaxlevel(level);
    proxy().SetMaxlevelAnimal(hunt);
    // UpdateUseProgress takes changes, not totals: going from 59 stars to 60 passes 1. The levels
    // are set first so that they already count.
    global().UpdateUseProgress(stars - global().starNumber, medals - global().medalNumber);
  }

  int OfferAfter(int levelID) {
    Global::SetCurrLevel(levelID);
    return global().AutoLinkNextLevel();
  }
};

// Chapter 2 needs level 30, 60 stars and 2 medals, and one less of any keeps it shut. Hunt 10003,
// which hangs on level 30, stands in for that level.
TEST_F(Progression, AChapterNeedsItsStarsMedalsAndLevel) {
  const struct {
    int level, hunt, stars, medals, chapter;
  } cases[] = {
      {0, 0, 0, 0, 1},   {30, 0, 59, 2, 1},     {30, 0, 60, 1, 1},  {29, 0, 60, 2, 1},
      {30, 0, 60, 2, 2}, {29, 10003, 60, 2, 2}, {60, 0, 120, 4, 3},
  };
  for (const auto& c : cases) {
    // Chapters do not go back, as the end of this test shows, so each case starts from none.
    global().chapter = 0;
    Reach(c.level, c.hunt, c.stars, c.medals);
    EXPECT_EQ(global().chapter, c.chapter) << c.level << " " << c.stars << " " << c.medals;
  }
  Reach(0, 0, 0, 0);
  EXPECT_EQ(global().chapter, 3);
}

TEST_F(Progression, TheOfferFollowsTheTrackAndTurnsToNewHunts) {
  Reach(9, 0, 0, 0);
  // The offer follows the highest level reached, 9, and not the level just replayed.
  EXPECT_EQ(OfferAfter(4), 10);
  Reach(10, 0, 0, 0);
  EXPECT_EQ(OfferAfter(10), 10001);
  Reach(10, 10001, 0, 1);
  EXPECT_EQ(OfferAfter(10), 11);
  EXPECT_EQ(OfferAfter(10001), 10002);
  Reach(90, 10009, 270, 9);
  EXPECT_EQ(OfferAfter(90), 90);
}

TEST_F(Progression, ALockedChapterSendsThePlayerBackForWhatItLacks) {
  StoreMedal(1, ShootPhase::Gold);
  StoreMedal(2, ShootPhase::Silver);
  StoreMedal(10001, ShootPhase::Copper);
  Reach(30, 10003, 59, 1);
  // Level 1 already has gold, so level 2 is the first with stars left to win. Once only medals are
  // short, the first hunt without one is offered instead.
  EXPECT_EQ(OfferAfter(30), 2);
  Reach(30, 10003, 60, 1);
  EXPECT_EQ(OfferAfter(30), 10002);
  Reach(30, 10003, 60, 2);
  EXPECT_EQ(OfferAfter(30), 31);
}

}  // namespace
