/*
 * Checks the time trial: a board of robot rivals and the player, sorted by time and kept in the
 * save. The tests fill the robot and round tables, rebuild the indexes that look up rows by id,
 * store a board and then let the manager draw, refresh or extend it. Restarted gives a player
 * loaded from what was saved, so a check made through it also proves that the change was stored.
 * An entry with robot id 0 is the player's own. The settle panel's level changes lead into the
 * same board after the last win.
 */
#include "game/modes/ranking/ranking_manager.h"

#include <set>

#include "game/core/utils/corvane_utils.h"
#include "game/modes/ranking/ranking_settle_panel.h"
#include "tests/game/data/save/save_fixture.h"

namespace {

using corvane::data::RankData;

class Ranking : public SaveFixture {
 protected:
  // Limits depend on the act round, so each test starts from round 1 and changes it only where
  // bands are tested.
  Ranking() { player().SetRankActRound(1); }

  // A robot row of a group; times far apart so that the groups sort by base time.
  static corvane::RankRobotDefine Robot(int id, int period, int baseTime, int step = 0, int steps = 0) {
    // With the default step of 0 a rival never improves, which suits the tests that only draw or
    // sort.
    return {.id = id,
            .robotName = "Robot" + std::to_string(id),
            .robotSerNum = "ID:9" + std::to_string(id),
            .robotCountry = "SE",
            .robotstep = step,
            .stepCount = steps,
            .periodNum = period,
            .baseTime = baseTime};
  }

  static std::shared_ptr<RankData> Entry(int robotId, int time, int refreshes = 0) {
    auto entry = std::make_shared<RankData>();
    entry->set_robotid(robotId);
    entry->set_consumetime(time);
    entry->set_robotrefreshcount(refreshes);
    return entry;
  }

  static void Limits(std::vector<corvane::RankRoundDefine> rows) {
    // Replaces the whole limit table, then rebuilds the indexes so that lookups do not use the
    // former rows.
    tables().RankRound = std::move(rows);
    tables().BuildIndexes();
  }

  static RankingManager& race() { return RankingManager::Instance(); }
};

// Zero and negative times give the invitation to play. With seconds, leading units that are zero
// are left out. Without seconds, the smallest unit shown is rounded up: 172801 is two days and one
// second and reads "2d 01h", and 59 seconds read as one minute. The space after "min" belongs to
// the text.
TEST_F(Ranking, TimeTexts) {
  const struct {
    int seconds;
    bool withSeconds;
    const char* text;
  } cases[] = {
      {0, true, "Play time trial"},
      {59, true, "59s"},
      {65, true, "1min 05s"},
      {3725, true, "1h 02min 05s"},
      {90061, true, "1d 01h 01min 01s"},
      {259200, false, "3d 00h"},
      {172801, false, "2d 01h"},
      {9000, false, "2h 30min "},
      {59, false, "0h 01min "},
      {-20, true, "Play time trial"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RankingManager::ParseTimeSeconds(c.seconds, c.withSeconds), c.text) << c.seconds;
}

// Each band is tested at its edges: place 3 starts the 15000 band, 11 the 10000 band, and 51 is
// past the last one. Place 0 earns nothing.
TEST_F(Ranking, PlacesEarnByBand) {
  const struct {
    int place, dollars;
  } cases[] = {{0, 0}, {1, 30000}, {2, 20000}, {3, 15000}, {10, 15000}, {11, 10000}, {50, 10000}, {51, 0}};
  for (const auto& c : cases) EXPECT_EQ(RankingManager::AwardForPlace(c.place), c.dollars) << c.place;
}

TEST_F(Ranking, DrawsTenDistinctRivalsPerGroupAndSortsThem) {
  // Group 2 has exactly ten rows, group 1 more, and group 3 too few: it gives what it has.
  for (int i = 0; i < 14; ++i) tables().RankRobot.push_back(Robot(100 + i, 1, 1000 + i * 10));
  for (int i = 0; i < 10; ++i) tables().RankRobot.push_back(Robot(200 + i, 2, 5000 + i * 10));
  for (int i = 0; i < 4; ++i) tables().RankRobot.push_back(Robot(300 + i, 3, 9000 + i * 10));
  // The rows were added straight to the table, so the indexes must be rebuilt before rivals are
  // drawn.
  tables().BuildIndexes();

  race().InitRankingData();

  const auto board = player().RankDatas();
  ASSERT_EQ(board.size(), 24u);
  std::set<int> ids;
  std::map<int, int> perGroup;
  for (size_t i = 0; i < board.size(); ++i) {
    const RankData& entry = *board[i];
    const auto* row = tables().GetRankRobotByid(entry.robotid());
    ASSERT_NE(row, nullptr);
    ids.insert(entry.robotid());
    ++perGroup[row->periodNum];
    // A drawn time is the base time shifted by at most 5 down or 4 up, so it need not equal the
    // row's value.
    EXPECT_GE(entry.consumetime(), row->baseTime - 5);
    EXPECT_LE(entry.consumetime(), row->baseTime + 4);
    EXPECT_TRUE(entry.rankingsernum() == row->robotName || entry.rankingsernum() == row->robotSerNum);
    EXPECT_EQ(entry.country(), "SE");
    // Equal times may stand next to each other, so the order is checked as not falling.
    if (i > 0) EXPECT_LE(board[i - 1]->consumetime(), entry.consumetime());
  }
  EXPECT_EQ(ids.size(), 24u) << "no rival is drawn twice";
  EXPECT_EQ(perGroup, (std::map<int, int>{{1, 10}, {2, 10}, {3, 4}}));
  EXPECT_EQ(Restarted().RankDatas().size(), 24u) << "the board is saved";
}

// After the opening refresh the next is due at 60 seconds (30 + 30) and the one after it 120
// seconds later (119 + 1). The checks one step early show that a refused call does not restart the
// wait.
TEST_F(Ranking, RefreshesWaitTwiceAsLongEachTime) {
  tables().RankRobot = {Robot(1, 1, 1000, 10, 50)};
  tables().BuildIndexes();
  player().RefreshRankDatas({Entry(1, 1000)});
  const auto refreshes = [] { return player().RankDatas()[0]->robotrefreshcount(); };

  EXPECT_TRUE(race().BuildRanking()) << "the first opening since the start refreshes";
  engine::WallClock::Advance(30);
  EXPECT_FALSE(race().BuildRanking());
  engine::WallClock::Advance(30);
  EXPECT_TRUE(race().BuildRanking());
  engine::WallClock::Advance(119);
  EXPECT_FALSE(race().BuildRanking());
  engine::WallClock::Advance(1);
  EXPECT_TRUE(race().BuildRanking());
  EXPECT_EQ(refreshes(), 3);
}

TEST_F(Ranking, ARivalImprovesUntilItsStepsOrItsLimitAreUsedUp) {
  tables().RankRobot = {Robot(1, 1, 1000, 10, 3), Robot(2, 2, 1000, 100, 9), Robot(3, 3, 1000, 0, 5)};
  tables().BuildIndexes();
  Limits({{.id = 1, .roundMin = 1, .rankTimeLimit1 = {0, 0}, .rankTimeLimit2 = {750, 0}}});
  // Besides the three rivals the board holds the player's entry and one whose id has no table row;
  // a refresh must keep both unchanged.
  player().RefreshRankDatas({Entry(1, 1000), Entry(2, 1000), Entry(3, 1000), Entry(0, 1200), Entry(77, 900)});

  // Eight calls are more than rival 1 can use. They are fewer than the count of 10 expected for
  // rival 2: reaching its limit sets the count straight to stepCount + 1, so that it takes no
  // further step.
  for (int i = 0; i < 8; ++i) race().RefreshPlayerRobotTime();

  std::map<int, std::shared_ptr<RankData>> byId;
  for (const auto& entry : player().RankDatas()) byId[entry->robotid()] = entry;
  EXPECT_EQ(byId[1]->robotrefreshcount(), 4) << "stepCount 3 gives four refreshes in a round";
  EXPECT_NEAR(byId[1]->consumetime(), 1000 - 4 * 10, 5);
  // 1000 - 3 * 100 reaches the limit of 750 at the third refresh; the time is not raised to it.
  EXPECT_EQ(byId[2]->robotrefreshcount(), 10);
  EXPECT_LE(byId[2]->consumetime(), 750);
  EXPECT_EQ(byId[3]->robotrefreshcount(), 0) << "a rival without a step keeps its time";
  EXPECT_EQ(byId[0]->consumetime(), 1200) << "the player's entry is carried along";
  EXPECT_EQ(byId[77]->consumetime(), 900) << "an entry whose rival left the table stays";
}

// Rows are tried in table order, highest roundMin first, and the first one not above the round
// wins: round 5 skips 10 and takes 4, giving 200. Round 1 is below every row, and periods outside
// 1 to 6 have no limit field, so these give 0.
TEST_F(Ranking, TheLimitComesFromTheFirstBandThatTheRoundHasReached) {
  Limits({{.id = 3, .roundMin = 10, .rankTimeLimit1 = {100, 1}},
          {.id = 2, .roundMin = 4, .rankTimeLimit1 = {200, 2}, .rankTimeLimit6 = {900, 9}},
          {.id = 1, .roundMin = 2, .rankTimeLimit1 = {300, 3}}});
  const struct {
    int round, period;
    float limit;
  } cases[] = {
      {1, 1, 0}, {2, 1, 300}, {5, 1, 200}, {5, 6, 900}, {12, 1, 100}, {12, 7, 0}, {12, 0, 0},
  };
  for (const auto& c : cases) {
    player().SetRankActRound(c.round);
    EXPECT_EQ(race().GetPeriodNumLimit(c.period).first, c.limit) << c.round << "/" << c.period;
  }
}

TEST_F(Ranking, AFinishAfterAResetReplacesTheEarlierOne) {
  player().RefreshRankDatas({Entry(1, 500), Entry(2, 1500), Entry(3, 2500)});
  const auto own = Entry(0, 2000);
  player().InitMRankData(own);

  // 2000 falls between 1500 and 2500, which makes place 3.
  race().AddPlayerRankToTop50(own);
  EXPECT_EQ(player().RankingOrder(), 3);

  // The better time of 1000 now falls between 500 and 1500. The earlier entry must be taken out
  // first, or the board would hold five entries, two of them the player's.
  player().SetRankTime(1000);
  race().AddPlayerRankToTop50(player().MRankData());

  const auto board = Restarted().RankDatas();
  ASSERT_EQ(board.size(), 4u);
  EXPECT_EQ(std::ranges::count(board, 0, [](const auto& entry) { return entry->robotid(); }), 1);
  EXPECT_EQ(board[1]->robotid(), 0);
  EXPECT_EQ(board[1]->consumetime(), 1000);
  EXPECT_EQ(Restarted().RankingOrder(), 2);
}

TEST_F(Ranking, TheTwentiethWinFixesTheTimeAndPlacesTheRun) {
  player().RefreshRankDatas({Entry(1, 500), Entry(2, 5000)});
  player().InitMRankData(Entry(0, 0));
  // The run's time is the current time minus this start, so a start 1234 seconds back must be
  // saved as 1234.
  player().SetStartRankTime(corvane::Utils::timestamp() - 1234);

  player().SetRankingLv(18);
  RankingSettlePanel::OnChangeRankLevel();
  EXPECT_EQ(player().RankingLv(), 19);
  EXPECT_EQ(player().RankDatas().size(), 2u) << "the board waits for the last level";

  // This win brings the level from 19 to 20, which fixes the time and adds the player between 500
  // and 5000, at place 2.
  RankingSettlePanel::OnChangeRankLevel();
  const corvane::Player restarted = Restarted();
  EXPECT_EQ(restarted.RankingLv(), 20);
  EXPECT_EQ(restarted.MRankData()->consumetime(), 1234);
  EXPECT_EQ(restarted.RankDatas().size(), 3u);
  EXPECT_EQ(restarted.RankingOrder(), 2);
}

// The argument comes from the player's own board, so clearing the stored entries before they are
// copied could leave it empty.
TEST_F(Ranking, TheBoardCanBeStoredFromItself) {
  player().RefreshRankDatas({Entry(1, 500), Entry(2, 700)});
  player().RefreshRankDatas(player().RankDatas());
  EXPECT_EQ(Restarted().RankDatas().size(), 2u);
}

}  // namespace
