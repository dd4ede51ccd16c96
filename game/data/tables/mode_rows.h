#pragma once

#include "game/data/tables/row.h"

namespace corvane {

/// The contents of an expedition map's cells.
#define DUNGON_MAP_COLUMNS(COLUMN)     \
  COLUMN(int, ID)                      \
  COLUMN(std::vector<int>, mapContent) \
  COLUMN(int, backgroundHeight)
GRIDLOOM_ROW(DungonMapDefine, DUNGON_MAP_COLUMNS);

/// A cell of the expedition map and its neighbours.
#define DUNGON_INFO_COLUMNS(COLUMN)      \
  COLUMN(int, ID)                        \
  COLUMN(std::vector<int>, openNumber)   \
  COLUMN(std::vector<int>, brokenNumber) \
  COLUMN(std::vector<int>, seeNumber)    \
  COLUMN(float, posX)                    \
  COLUMN(float, posY)                    \
  COLUMN(float, posZ)                    \
  COLUMN(int, rowNum)
GRIDLOOM_ROW(DungonInfoDefine, DUNGON_INFO_COLUMNS);

/// What an expedition cell holds and pays.
#define DUNGON_KINDS_COLUMNS(COLUMN)            \
  COLUMN(int, ID)                               \
  COLUMN(int, dungonType)                       \
  COLUMN(int, bossBox)                          \
  COLUMN(std::vector<int>, dungonLevels)        \
  COLUMN(std::vector<std::string>, gunAwards)   \
  COLUMN(std::vector<std::string>, equipAwards) \
  COLUMN(int, talentAward)                      \
  COLUMN(int, fixedGoldAward)
GRIDLOOM_ROW(DungonKindsDefine, DUNGON_KINDS_COLUMNS);

/// The levels of a ranking race.
#define RANKING_DATA_COLUMNS(COLUMN) \
  COLUMN(int, ID)                    \
  COLUMN(std::vector<int>, LeaderboardLevels)
GRIDLOOM_ROW(RankingDataDefine, RANKING_DATA_COLUMNS);

/// A computer rival on the leaderboard.
#define RANK_ROBOT_COLUMNS(COLUMN)  \
  COLUMN(int, id)                   \
  COLUMN(std::string, robotName)    \
  COLUMN(std::string, robotSerNum)  \
  COLUMN(std::string, robotCountry) \
  COLUMN(int, robotstep)            \
  COLUMN(int, stepCount)            \
  COLUMN(int, periodNum)            \
  COLUMN(int, baseTime)
GRIDLOOM_ROW(RankRobotDefine, RANK_ROBOT_COLUMNS);

/// The rivals' times over a range of ranking rounds.
#define RANK_ROUND_COLUMNS(COLUMN)         \
  COLUMN(int, id)                          \
  COLUMN(int, roundMin)                    \
  COLUMN(int, roundMax)                    \
  COLUMN(std::vector<int>, rankTimeLimit1) \
  COLUMN(std::vector<int>, rankTimeLimit2) \
  COLUMN(std::vector<int>, rankTimeLimit3) \
  COLUMN(std::vector<int>, rankTimeLimit4) \
  COLUMN(std::vector<int>, rankTimeLimit5) \
  COLUMN(std::vector<int>, rankTimeLimit6)
GRIDLOOM_ROW(RankRoundDefine, RANK_ROUND_COLUMNS);

/// A country on the leaderboard.
#define COUNTRY_DATA_COLUMNS(COLUMN) \
  COLUMN(int, id)                    \
  COLUMN(std::string, CountryCode)   \
  COLUMN(std::string, CountyName)
GRIDLOOM_ROW(CountryDataDefine, COUNTRY_DATA_COLUMNS);

}  // namespace corvane
