#pragma once

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/tables/field_rows.h"
#include "game/data/tables/language_row.h"
#include "game/data/tables/level_rows.h"
#include "game/data/tables/logger.h"
#include "game/data/tables/mode_rows.h"
#include "game/data/tables/reward_rows.h"
#include "game/data/tables/target_rows.h"
#include "game/data/tables/weapon_rows.h"

namespace gridloom {
class DataReader;
}

/// Every table: its number in the file, the name of its row list, its row record and its look-up.
#define CORVANE_TABLES(TABLE)                                                                       \
  TABLE(0, AnimalProfile, AnimalProfileDefine, GetAnimalProfileByID)                                \
  TABLE(1, BirdFlock, BirdFlockDefine, GetBirdFlockByID)                                            \
  TABLE(2, BirdInfo, BirdInfoDefine, GetBirdInfoByID)                                               \
  TABLE(3, CameraAniamtion, CameraAniamtionDefine, GetCameraAniamtionByID)                          \
  TABLE(4, ChallengeData, ChallengeDataDefine, GetChallengeDataByID)                                \
  TABLE(5, Chapter, ChapterDefine, GetChapterByID)                                                  \
  TABLE(6, CountryData, CountryDataDefine, GetCountryDataByid)                                      \
  TABLE(7, DungonInfo, DungonInfoDefine, GetDungonInfoByID)                                         \
  TABLE(8, DungonKinds, DungonKindsDefine, GetDungonKindsByID)                                      \
  TABLE(9, DungonMap, DungonMapDefine, GetDungonMapByID)                                            \
  TABLE(10, Effect, EffectDefine, GetEffectByID)                                                    \
  TABLE(11, FieldData, FieldDataDefine, GetFieldDataByID)                                           \
  TABLE(12, FieldShapeData, FieldShapeDataDefine, GetFieldShapeDataByID)                            \
  TABLE(13, GameConfig, GameConfigDefine, GetGameConfigByid)                                        \
  TABLE(14, GameMate, GameMateDefine, GetGameMateByID)                                              \
  TABLE(15, GunAudioType, GunAudioTypeDefine, GetGunAudioTypeByID)                                  \
  TABLE(16, Language, LanguageDefine, GetLanguageByid)                                              \
  TABLE(17, Level, LevelDefine, GetLevelByID)                                                       \
  TABLE(18, LevelCondition, LevelConditionDefine, GetLevelConditionByID)                            \
  TABLE(19, LevelItem, LevelItemDefine, GetLevelItemByID)                                           \
  TABLE(20, LevelLink, LevelLinkDefine, GetLevelLinkByID)                                           \
  TABLE(21, LevelRecoveryRecord, LevelRecoveryRecordDefine, GetLevelRecoveryRecordByID)             \
  TABLE(22, LevelRecoveryRecordTime, LevelRecoveryRecordTimeDefine, GetLevelRecoveryRecordTimeByID) \
  TABLE(23, MateEquipment, MateEquipmentDefine, GetMateEquipmentByID)                               \
  TABLE(24, MobileInfo, MobileInfoDefine, GetMobileInfoByID)                                        \
  TABLE(26, RankingData, RankingDataDefine, GetRankingDataByID)                                     \
  TABLE(27, RankRobot, RankRobotDefine, GetRankRobotByid)                                           \
  TABLE(28, RankRound, RankRoundDefine, GetRankRoundByid)                                           \
  TABLE(29, RewardDatas, RewardDatasDefine, GetRewardDatasByID)                                     \
  TABLE(30, RoundTarget, RoundTargetDefine, GetRoundTargetByID)                                     \
  TABLE(31, Route, RouteDefine, GetRouteByID)                                                       \
  TABLE(32, SceneObject, SceneObjectDefine, GetSceneObjectByID)                                     \
  TABLE(33, Talent, TalentDefine, GetTalentByID)                                                    \
  TABLE(34, TalentNum, TalentNumDefine, GetTalentNumByID)                                           \
  TABLE(35, TargetData, TargetDataDefine, GetTargetDataByID)                                        \
  TABLE(36, TargetEffect, TargetEffectDefine, GetTargetEffectByID)                                  \
  TABLE(37, TargetGroup, TargetGroupDefine, GetTargetGroupByID)                                     \
  TABLE(38, TargetType, TargetTypeDefine, GetTargetTypeByID)                                        \
  TABLE(39, Task, TaskDefine, GetTaskByID)                                                          \
  TABLE(40, TaskAward, TaskAwardDefine, GetTaskAwardByID)                                           \
  TABLE(41, TreasureBox, TreasureBoxDefine, GetTreasureBoxByid)                                     \
  TABLE(42, Weapon, WeaponDefine, GetWeaponByid)                                                    \
  TABLE(43, WeaponPart, WeaponPartDefine, GetWeaponPartByid)                                        \
  TABLE(44, WeaponProperty, WeaponPropertyDefine, GetWeaponPropertyByID)

namespace corvane {

/// The game's read-only data. Each table is a public list of rows in file order (`Level`) with a look-up by key
/// (`GetLevelByID`), which gives `fallback` when no row has that key. Rows never move once they are read.
class TableData {
 public:
  static constexpr int kTableCount = 45;
  /// A retired table, whose rows are read and dropped.
  static constexpr int kReservedTable = 25;

  TableData();
  ~TableData();
  TableData(const TableData&) = delete;
  TableData& operator=(const TableData&) = delete;

  /// Stands for the schema: a file written for another one is refused.
  static constexpr std::string_view GetBuildID() { return "d41d8cd98f00b204e9800998ecf8427e"; }

  /// Reads the body of a table file into `tables`. Throws when it is malformed or a key is repeated.
  static void Deserialize(TableData& tables, gridloom::DataReader& reader);

  /// Makes the look-ups agree with the row lists. Throws when a key is repeated.
  void BuildIndexes();
  void Clear();

  /// The one value that changes at run time: a practice battle stores its clip size here.
  void SetWeaponClipCapacity(int weaponId, int capacity);

#define CORVANE_DECLARE_TABLE(number, Name, Row, Lookup) \
  std::vector<Row> Name;                                 \
  const Row* Lookup(int key, const Row* fallback = nullptr) const;
  CORVANE_TABLES(CORVANE_DECLARE_TABLE)
#undef CORVANE_DECLARE_TABLE

  gridloom::Logger TableLogger;

 private:
  /// For each table, the position of the row that has a key.
  std::array<std::unordered_map<int, std::size_t>, kTableCount> indexes;
};

}  // namespace corvane
