#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "game/core/singleton.h"

namespace corvane {
struct RankRobotDefine;
namespace data {
class RankData;
}
}  // namespace corvane
namespace engine {
class Text;
}

/// The ranking race: a time trial over twenty levels, run in rounds of three days, against a leaderboard of rivals
/// whose times improve while the board is watched.
class RankingManager : public Singleton<RankingManager> {
 public:
  using Entry = std::shared_ptr<corvane::data::RankData>;
  using Board = std::vector<Entry>;

  static constexpr int Top1_AwardGold = 30000;
  static constexpr int Top2_AwardGold = 20000;
  static constexpr int Top3_10_AwardGold = 15000;
  static constexpr int Top11_50_AwardGold = 10000;
  static constexpr int RefreshRankingStepSeconds = 60;
  static constexpr int RefreshRankingStepMul = 2;
  static constexpr int RankingPeriodPerCount = 10;
  static constexpr int RankingPeriodCount = 6;
  static constexpr int RankingRealCount = 50;
  static constexpr int RANK_TIME = 259200;
  static constexpr int RankingResetCost = 300;
  static constexpr int RankingLevelCount = 20;
  static constexpr std::string_view DefaultUserCountryCode = "COUNTRY_UN";
  /// Put before the player's drawn number to make the name that the leaderboard shows.
  static constexpr std::string_view kPlayerNamePrefix = "ID:";

  /// Shown wherever a run has no time yet.
  static std::string strTip();
  /// The dollars that a place earns when its round ends.
  static int AwardForPlace(int place);
  /// Pays the dollars of the place that the ended round left the player, and clears the place and the levels won.
  /// Returns what was paid.
  static int PayRoundPrize();
  /// A run time ("1h 02min 05s") or, without seconds, the time left in a round ("2d 01h").
  static std::string ParseTimeSeconds(int t, bool hasSec);
  /// The player's run so far, or the finished run's time.
  static int RunSeconds();
  /// The seconds since the player's run began, also once it has ended.
  static int SecondsSinceRunStart();
  /// Shows on `label` the run time that `seconds` gives, again every second for as long as the routine runs.
  static engine::Routine ShowRunTime(engine::Ref<engine::Text> label, std::function<int()> seconds,
                                     bool realTime = false);
  /// Whether the round that the save holds has run its three days (or never began).
  static bool IsRoundOver();
  /// Starts the next round with fresh rivals; the old place still waits to be paid.
  static void StartNextRound();

  /// Draws the rivals of a new round.
  void InitRankingData();
  void RefreshRobotDict();
  /// Replaces the board with freshly drawn rivals.
  void RandomAllPlayerRobot();
  /// Improves the rivals' times when enough time has passed since the last time. True when it did.
  bool BuildRanking();
  void RefreshPlayerRobotTime();
  /// By time, fastest first.
  static Board GetSortRanking(Board list);
  /// The lower time limit (first) of a rival group in the current round; (0, 0) when no round band covers it.
  std::pair<float, float> GetPeriodNumLimit(int periodNum) const;
  /// Puts the player's finished run on the board, in place of any earlier one, and stores the player's place.
  void AddPlayerRankToTop50(const Entry& playerRank);

  /// From entering one of its levels until the lobby is back.
  bool IsRanking = false;
  /// The level drawn for the next ranking level; 0 while none is drawn.
  int curLv = 0;

 private:
  friend class Singleton<RankingManager>;
  RankingManager() = default;

  using Group = std::pair<int, std::vector<const corvane::RankRobotDefine*>>;

  /// In the order of each group's first row.
  std::vector<Group> mRobotDict;
  /// The board's refresh schedule lives only as long as the app: each start begins it again.
  int mPreTime = 0;
  int mRefrehRankingStep = 0;
};
