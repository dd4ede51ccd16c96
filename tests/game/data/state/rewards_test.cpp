/*
 * Checks what a finished match pays and how it counts towards progress. Finish() sets the level,
 * the stored medal and the phase reached, then calls GetRewardList, which also updates stars,
 * medals and the day's counter. The money itself reaches the player only through ApplyRewardList.
 */
#include <gmock/gmock.h>

#include "game/data/attributes/attribute_sources.h"
#include "tests/game/data/state/state_fixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum Qel::Data::ShootPhase;
using Type = Global::CurrencyType;

class MatchRewards : public StateFixture {
 protected:
  static constexpr int kRange = 1;
  static constexpr int kHunt = 10001;

  MatchRewards() {
    corvane::LevelDefine level{.ID = kRange, .coinsStar1 = 10, .coinsStar2 = 20, .coinsStar3 = 40};
    level.GuaranteedGold = 3;
    level.FirstGold = 100;
    level.FirstDiamond = 5;
    // Only "7#2" has the form of item and count, giving two of item 7. The other two entries must
    // be dropped without harm.
    level.DropItemRandom = {"7#2", "8", "x#1"};
    tables().Level = {level, {.ID = kHunt, .gameType = 3}};
    tables().BuildIndexes();
  }

  std::vector<Currency> Finish(int levelID, ShootPhase stored, ShootPhase reached) {
    Global::SetCurrLevel(levelID);
    StoreMedal(levelID, stored);
    proxy().shootParam.phase = reached;
    return battle().GetRewardList();
  }
};

// Phases add up: copper pays 10, silver 10 + 20 = 30, gold 10 + 20 + 40 = 70, and a crown pays
// like gold. A loss still gets the guaranteed 3.
TEST_F(MatchRewards, AReplayPaysItsPhaseAndCountsOnlyNewStars) {
  const struct {
    ShootPhase stored, reached;
    int dollars, stars;
  } cases[] = {
      {Copper, Fail, 3, 0},  {Copper, Copper, 10, 0}, {Copper, Silver, 30, 1},
      {Copper, Gold, 70, 2}, {Gold, Silver, 30, 0},   {Crown, Crown, 70, 0},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(Finish(kRange, c.stored, c.reached), ElementsAre(FieldsAre(Type::Dollar, c.dollars, 0)));
    EXPECT_EQ(battle().cacheStarOffset, c.stars) << c.dollars;
  }
  // Only two replays beat their stored medal, adding 1 and 2 stars. The day's counter reaches 5
  // because the one failed match of the six does not count.
  EXPECT_EQ(global().starNumber, 3);
  EXPECT_EQ(player().Snapshot().daycounter().countdic(0).value(), 5);
}

TEST_F(MatchRewards, ALevelNeverPassedAddsItsExtrasEvenOnALoss) {
  proxy().shootParam.getCurrencies = {{Type::Dollar, 1}, {Type::Coin, 50}, {Type::Diamond, 2}};
  // Dollars are 3 guaranteed + 100 for the first time + 1 collected; diamonds are 5 + 2. The
  // collected coins do not appear.
  EXPECT_THAT(Finish(kRange, None, Fail), ElementsAre(FieldsAre(Type::Dollar, 104, 0), FieldsAre(Type::Diamond, 7, 0),
                                                      FieldsAre(Type::Item, 2, 7)));
  EXPECT_EQ(player().Dollars(), 0);
}

TEST_F(MatchRewards, AHuntEarnsOneMedalOnce) {
  for (const auto [stored, reached] : {std::pair{None, Fail}, {None, Crown}, {Copper, Gold}}) {
    EXPECT_THAT(Finish(kHunt, stored, reached), testing::IsEmpty());
  }
  EXPECT_EQ(global().medalNumber, 1);
  EXPECT_EQ(global().starNumber, 0);
}

TEST_F(MatchRewards, BuffsMagnifyMoneyButNotItems) {
  proxy().shootParam.allCurrencies = {{Type::Dollar, 101}, {Type::Diamond, 1}, {Type::Item, 2, 7}};
  corvane::RollerAttributeData::Instance().currencyMagnification = 1.5f;
  battle().ApplyRewardList(3);
  // 101 * 3 * 1.5 = 454.5, cut to 454 once at the end; cutting before the tripling would give 453.
  // Items are only tripled, 2 * 3 = 6.
  EXPECT_EQ(battle().cacheGoldNumber, 454);
  EXPECT_EQ(Restarted().Dollars(), 454);
  EXPECT_EQ(Restarted().Diamonds(), 4);
  EXPECT_EQ(Restarted().GetLevelItemCountByID(7), 6);
}

}  // namespace
