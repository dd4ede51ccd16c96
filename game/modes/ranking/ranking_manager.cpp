/*
 * Holds the rules of the ranking race: prizes, the run's clock, the change of rounds and the board
 * of rivals. StartNextRound opens a round by grouping the robot table by period and drawing a
 * sorted board from the groups. After that, BuildRanking decides when the rivals take another step
 * towards faster times. The player's finished run joins the same board under robot id 0, and its
 * place is stored with the player until PayRoundPrize turns it into dollars.
 */
#include "game/modes/ranking/ranking_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/ui/kit/language_label.h"
#include "proto/PlayerInfo.pb.h"

using corvane::Player;
using corvane::RankRobotDefine;
using corvane::data::RankData;

namespace {

constexpr int kSecondsPerDay = 86400, kSecondsPerHour = 3600, kSecondsPerMinute = 60;
constexpr int kPlayTimeTrialText = 44001;
constexpr float kSerialShare = 0.3f;

/// A rival's time wobbles a few seconds either way each time it is set.
int Jitter() {
  constexpr int kWobbleSeconds = 5;
  return engine::Random::Range(-kWobbleSeconds, kWobbleSeconds);
}

std::string Padded(int n) { return corvane::Utils::TimeSupply0(n); }

// Rounds up for values from zero: 3600 by 3600 gives 1, 3601 gives 2 and 0 stays 0.
int CeilDiv(int value, int by) { return (value + by - 1) / by; }

}  // namespace

std::string RankingManager::strTip() { return Global::GetLanguage(kPlayTimeTrialText, "Play time trial"); }

// A place outside 1 to 50 earns nothing, and so does 0, which PayRoundPrize leaves behind.
int RankingManager::AwardForPlace(int place) {
  if (place == 1) return Top1_AwardGold;
  if (place == 2) return Top2_AwardGold;
  if (place >= 3 && place <= 10) return Top3_10_AwardGold;
  if (place >= 11 && place <= RankingRealCount) return Top11_50_AwardGold;
  return 0;
}

int RankingManager::PayRoundPrize() {
  Player& player = Player::Instance();
  const int award = AwardForPlace(player.RankingOrder());
  if (award > 0) player.SetDollars(player.Dollars() + award, "ranking gold");
  // Clearing the place makes the payment happen once: a second call finds place 0 and pays
  // nothing.
  player.SetRankOrder(0);
  player.SetRankingLv(0);
  return award;
}

std::string RankingManager::ParseTimeSeconds(int t, bool hasSec) {
  // Negative times count as zero. With seconds, zero gives the strTip text; without them it gives
  // zero hours and minutes.
  t = std::max(t, 0);
  const int d = t / kSecondsPerDay, r = t % kSecondsPerDay;
  const int h = r / kSecondsPerHour, m = r % kSecondsPerHour / kSecondsPerMinute, s = r % kSecondsPerMinute;
  if (!hasSec) {
    // The last unit shown is rounded up, so a started hour counts in full: 90001 seconds leave r =
    // 3601 and show 1 day and 2 hours.
    if (d > 0) return engine::Format(Translated("{0}d {1}h"), d, Padded(CeilDiv(r, kSecondsPerHour)));
    return engine::Format(Translated("{0}h {1}min "), h, Padded(CeilDiv(r % kSecondsPerHour, kSecondsPerMinute)));
  }
  if (d > 0) return engine::Format(Translated("{0}d {1}h {2}min {3}s"), d, Padded(h), Padded(m), Padded(s));
  if (h > 0) return engine::Format(Translated("{0}h {1}min {2}s"), h, Padded(m), Padded(s));
  if (m > 0) return engine::Format(Translated("{0}min {1}s"), m, Padded(s));
  if (s > 0) return engine::Format(Translated("{0}s"), s);
  return strTip();
}

int RankingManager::RunSeconds() {
  const Player& player = Player::Instance();
  // Once the last level is won, the time stored in the player's entry is used, so the clock stands
  // still.
  if (player.RankingLv() >= RankingLevelCount && player.MRankData()) return player.MRankData()->consumetime();
  return SecondsSinceRunStart();
}

int RankingManager::SecondsSinceRunStart() { return corvane::Utils::timestamp() - Player::Instance().StartRankTime(); }

engine::Routine RankingManager::ShowRunTime(engine::Ref<engine::Text> label, std::function<int()> seconds,
                                            bool realTime) {
  while (true) {
    // The label is set before the first wait, so it shows a time at once. The loop has no end of
    // its own; whoever starts the routine has to stop it.
    label->text = ParseTimeSeconds(seconds(), true);
    co_await (realTime ? engine::RealSeconds(1) : engine::Seconds(1));
  }
}

bool RankingManager::IsRoundOver() {
  return corvane::Utils::timestamp() >= Player::Instance().RankActRefreshTime() + RANK_TIME;
}

void RankingManager::StartNextRound() {
  Player& player = Player::Instance();
  const engine::DateTime now = engine::WallClock::LocalNow();
  player.SetCurRankStartOrEnd(false);
  // The round counts from the start of today's date, not from this moment: one that begins at
  // 18:00 has 54 of its 72 hours left.
  player.SetRankActRefreshTime(corvane::Utils::mTimestamp({now.year, now.month, now.day}));
  player.SetRankActRound(player.RankActRound() + 1);
  Instance().InitRankingData();
}

void RankingManager::InitRankingData() {
  RefreshRobotDict();
  RandomAllPlayerRobot();
}

// The groups hold pointers to rows of the table, so those rows must stay in place for as long as
// the groups are used.
void RankingManager::RefreshRobotDict() {
  mRobotDict.clear();
  for (const RankRobotDefine& row : Tables().RankRobot) {
    auto group = std::ranges::find(mRobotDict, row.periodNum, &Group::first);
    if (group == mRobotDict.end()) group = mRobotDict.insert(mRobotDict.end(), {row.periodNum, {}});
    if (std::ranges::find(group->second, &row) == group->second.end()) group->second.push_back(&row);
  }
}

void RankingManager::RandomAllPlayerRobot() {
  Board drawn;
  for (const auto& [period, rows] : mRobotDict) {
    // A group with fewer rows than draws gives all of them, each once.
    auto left = rows;
    // Draws without putting back. Six groups with at least ten rows each give 60 rivals, more than
    // the 50 places that earn a prize.
    for (int i = 0; i < RankingPeriodPerCount && !left.empty(); ++i) {
      const auto picked = left.begin() + engine::Random::Range(0, static_cast<int>(left.size()));
      const RankRobotDefine& robot = **picked;
      auto entry = std::make_shared<RankData>();
      entry->set_robotid(robot.id);
      entry->set_robotrefreshcount(0);
      // About three rivals in ten appear under their serial number, the others under their name.
      entry->set_rankingsernum(engine::Random::Value() <= kSerialShare ? robot.robotSerNum : robot.robotName);
      entry->set_country(robot.robotCountry);
      entry->set_consumetime(robot.baseTime + Jitter());
      drawn.push_back(std::move(entry));
      // `robot` refers to the table row and not to this list, but `picked` is no longer valid
      // after the erase.
      left.erase(picked);
    }
  }
  Player::Instance().RefreshRankDatas(GetSortRanking(std::move(drawn)));
}

// The first call refreshes at once, and each later refresh doubles the wait. With constant calls,
// refreshes come at 0, 60, 180 and 420 seconds.
bool RankingManager::BuildRanking() {
  const int now = corvane::Utils::timestamp();
  if (mPreTime == 0) {
    mRefrehRankingStep = RefreshRankingStepSeconds;
  } else if (now - mPreTime < mRefrehRankingStep) {
    return false;
  } else {
    mRefrehRankingStep *= RefreshRankingStepMul;
  }
  mPreTime = now;
  RefreshPlayerRobotTime();
  return true;
}

void RankingManager::RefreshPlayerRobotTime() {
  Board board = Player::Instance().RankDatas();
  for (const Entry& entry : board) {
    // Skips the player's own entry, whose robot id is 0.
    if (entry->robotid() < 1) continue;
    // An entry whose rival has left the table keeps its time.
    const RankRobotDefine* robot = Tables().GetRankRobotByid(entry->robotid());
    if (!robot || robot->robotstep < 1 || robot->stepCount < 1) continue;
    // A count above stepCount marks a rival who is done. Stepping leads there, and so does
    // reaching the time limit below.
    if (entry->robotrefreshcount() > robot->stepCount) continue;
    const int n = entry->robotrefreshcount() + 1;
    entry->set_robotrefreshcount(n);
    // The time is worked out from baseTime on each refresh, so the wobbles do not add up: base
    // 1000, step 50 and n = 3 give 850 plus the wobble.
    entry->set_consumetime(robot->baseTime - n * robot->robotstep + Jitter());
    if (GetPeriodNumLimit(robot->periodNum).first >= static_cast<float>(entry->consumetime())) {
      entry->set_robotrefreshcount(robot->stepCount + 1);
    }
  }
  Player::Instance().RefreshRankDatas(GetSortRanking(std::move(board)));
}

RankingManager::Board RankingManager::GetSortRanking(Board list) {
  // Equal times keep the order they had in the list.
  std::ranges::stable_sort(list, {}, [](const Entry& entry) { return entry->consumetime(); });
  return list;
}

std::pair<float, float> RankingManager::GetPeriodNumLimit(int periodNum) const {
  const int round = Player::Instance().RankActRound();
  const auto& rows = Tables().RankRound;
  // Takes the first row that fits, so the rows must run from the highest roundMin to the lowest:
  // with 10, 5, 1 and round 7, the row with 5 is chosen.
  const auto band = std::ranges::find_if(rows, [round](const auto& row) { return row.roundMin <= round; });
  if (band == rows.end() || periodNum < 1 || periodNum > RankingPeriodCount) return {0, 0};
  const std::vector<int>* limits[] = {&band->rankTimeLimit1, &band->rankTimeLimit2, &band->rankTimeLimit3,
                                      &band->rankTimeLimit4, &band->rankTimeLimit5, &band->rankTimeLimit6};
  const std::vector<int>& limit = *limits[periodNum - 1];
  return {limit.empty() ? 0.0f : static_cast<float>(limit[0]), limit.size() < 2 ? 0.0f : static_cast<float>(limit[1])};
}

void RankingManager::AddPlayerRankToTop50(const Entry& playerRank) {
  // A run finished again after a bought reset replaces the earlier one: the player stands on the board once.
  Board board = Player::Instance().RankDatas();
  std::erase_if(board, [](const Entry& entry) { return entry->robotid() == 0; });
  const auto own = std::make_shared<RankData>(*playerRank);
  // Added last, the player stands behind rivals with the same time, because the sort is stable.
  board.push_back(own);
  board = GetSortRanking(std::move(board));
  // This compares pointers, so it finds exactly the entry added above; index 4 means place 5.
  const auto at = std::ranges::find(board, own);
  Player::Instance().RefreshRankDatas(board);
  Player::Instance().SetRankOrder(at == board.end() ? 0 : static_cast<int>(at - board.begin()) + 1);
}
