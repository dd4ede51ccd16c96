#pragma once

#include "game/data/tables/row.h"

namespace corvane {

/// One prize of a weighted draw.
#define REWARD_DATAS_COLUMNS(COLUMN) \
  COLUMN(int, ID)                    \
  COLUMN(int, RewardID)              \
  COLUMN(std::string, Name)          \
  COLUMN(int, RewardType)            \
  COLUMN(int, RewardCount)           \
  COLUMN(std::string, RewardIcon)    \
  COLUMN(int, RewardWeights)
GRIDLOOM_ROW(RewardDatasDefine, REWARD_DATAS_COLUMNS);

/// A box that stars or crowns open.
#define TREASURE_BOX_COLUMNS(COLUMN) \
  COLUMN(int, id)                    \
  COLUMN(int, exchangeType)          \
  COLUMN(int, exchangeCount1)        \
  COLUMN(int, exchangeCount2)        \
  COLUMN(int, exchangeCount3)        \
  COLUMN(int, oldexchanageCount)     \
  COLUMN(int, fragmentCount1)        \
  COLUMN(int, fragmentCount2)        \
  COLUMN(int, fragmentCount3)        \
  COLUMN(int, gunID)                 \
  COLUMN(int, orderIndex)            \
  COLUMN(int, treasureDropType)
GRIDLOOM_ROW(TreasureBoxDefine, TREASURE_BOX_COLUMNS);

/// A daily or main task.
#define TASK_COLUMNS(COLUMN)   \
  COLUMN(int, ID)              \
  COLUMN(int, TaskType)        \
  COLUMN(int, TaskContent)     \
  COLUMN(int, TaskCondition)   \
  COLUMN(int, ConditionParam1) \
  COLUMN(int, ConditionParam2) \
  COLUMN(int, TaskReward)      \
  COLUMN(int, TaskPoint)       \
  COLUMN(int, UnlockTask)      \
  COLUMN(int, UnlockParam1)
GRIDLOOM_ROW(TaskDefine, TASK_COLUMNS);

/// What task points can be exchanged for.
#define TASK_AWARD_COLUMNS(COLUMN) \
  COLUMN(int, ID)                  \
  COLUMN(int, ExchangeType)        \
  COLUMN(int, ExchangePoint)       \
  COLUMN(int, ExchangeParam1)      \
  COLUMN(int, ExchangeParam2)
GRIDLOOM_ROW(TaskAwardDefine, TASK_AWARD_COLUMNS);

/// One step of the timed crown activity.
#define LEVEL_RECOVERY_RECORD_COLUMNS(COLUMN)     \
  COLUMN(int, ID)                                 \
  COLUMN(std::vector<int>, ArrivalRewardType)     \
  COLUMN(std::vector<float>, ArrivalRewardNumber) \
  COLUMN(std::vector<int>, ItemID)                \
  COLUMN(int, NeedCount)
GRIDLOOM_ROW(LevelRecoveryRecordDefine, LEVEL_RECOVERY_RECORD_COLUMNS);

/// One window of the timed crown activity.
#define LEVEL_RECOVERY_RECORD_TIME_COLUMNS(COLUMN) \
  COLUMN(int, ID)                                  \
  COLUMN(std::vector<int>, ItemList)               \
  COLUMN(int, Time)                                \
  COLUMN(int, IsLoop)                              \
  COLUMN(int, OpenLevel)
GRIDLOOM_ROW(LevelRecoveryRecordTimeDefine, LEVEL_RECOVERY_RECORD_TIME_COLUMNS);

/// A companion and its skill.
#define GAME_MATE_COLUMNS(COLUMN)       \
  COLUMN(int, ID)                       \
  COLUMN(std::string, name)             \
  COLUMN(int, orderNum)                 \
  COLUMN(int, mateSkillType)            \
  COLUMN(float, skillResult)            \
  COLUMN(std::string, iconName)         \
  COLUMN(std::vector<int>, equipments)  \
  COLUMN(std::string, skillDescription) \
  COLUMN(std::string, resourceName)
GRIDLOOM_ROW(GameMateDefine, GAME_MATE_COLUMNS);

/// A piece of a companion's equipment, collected in fragments.
#define MATE_EQUIPMENT_COLUMNS(COLUMN) \
  COLUMN(int, ID)                      \
  COLUMN(std::string, equipMatName)    \
  COLUMN(int, maxFragmentCount)        \
  COLUMN(std::string, iconName)        \
  COLUMN(std::string, name)            \
  COLUMN(int, orderNum)                \
  COLUMN(int, rewardFragmentCount)     \
  COLUMN(std::string, originDescription)
GRIDLOOM_ROW(MateEquipmentDefine, MATE_EQUIPMENT_COLUMNS);

/// A talent and what each level of it adds.
#define TALENT_COLUMNS(COLUMN)    \
  COLUMN(int, ID)                 \
  COLUMN(std::string, talentName) \
  COLUMN(std::string, talentInfo) \
  COLUMN(int, talentType)         \
  COLUMN(int, increaseParam)      \
  COLUMN(int, maxLevel)
GRIDLOOM_ROW(TalentDefine, TALENT_COLUMNS);

/// The cost and odds of a range of talent draws.
#define TALENT_NUM_COLUMNS(COLUMN) \
  COLUMN(int, ID)                  \
  COLUMN(int, drawMinCount)        \
  COLUMN(int, drawMaxCount)        \
  COLUMN(int, costPoint)           \
  COLUMN(std::vector<std::string>, skillRates)
GRIDLOOM_ROW(TalentNumDefine, TALENT_NUM_COLUMNS);

}  // namespace corvane
