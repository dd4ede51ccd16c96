#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/core/types/global_types.h"
#include "game/core/types/task_types.h"
#include "game/data/attributes/attribute_info.h"
#include "game/data/save/day_tool.h"
#include "proto/save_enums.h"

namespace Qel::Data {
class PlayerProxy;
}

namespace corvane {

namespace data {
// Include "proto/PlayerInfo.pb.h" to look inside these.
class PlayerInfo;
class RankData;
class RecoveryRecordData;
class TaskData;
class WeaponSaveInfo;
}  // namespace data

struct GameMateDefine;
struct SaveRecord;
struct WeaponDefine;

enum class DayCounterKey { PassLevel = 1, GetCrown };

using TaskList = std::vector<std::shared_ptr<data::TaskData>>;
using RankList = std::vector<std::shared_ptr<data::RankData>>;

/// The owner of the save record. Every change is on disk before the call returns, unless it says "in memory": such a
/// change goes out with the next write. Maps and lists of numbers are handed out as snapshots. Sub-records are shared
/// with the record: whoever changes one in place calls `SaveInfo` afterwards. Main thread only.
class Player {
 public:
  static constexpr int kStarterRifle = 1;
  static constexpr int kStarterShotgun = 23;

  /// Loads "player.bin" on first use, which must come after the config tables are loaded.
  static Player& Instance();
  /// Forgets the save in memory, so that the next use loads the one in the data folder then, which a test may change.
  static void Unload();

  explicit Player(std::filesystem::path persistFile);
  ~Player();

  void SaveInfo();
  void ClearInfo();
  /// A copy of the whole record as it would be written now.
  data::PlayerInfo Snapshot() const;

  Qel::Data::PlayerProxy& PlayerProxy();
  /// Kept in the legacy local record, not in the save file.
  int16_t MuteType();
  void SetMuteType(int16_t muteType);

  // Stamina, currencies and level items.
  int Hp() const;
  void SetHp(int val);
  int Coins() const;
  void SetCoins(int val);
  int Dollars() const;
  /// Never stores less than 0, and reports the change to the tasks.
  void SetDollars(int val, std::string_view reason);
  int Diamonds() const;
  void SetDiamonds(int val);
  /// Does not check that the balance suffices.
  void CostCurrency(CostData::CurrencyType currencyType, int value, std::string_view reason);
  data::CurrencyType FreeMoneyType() const;
  void SetFreeMoneyType(data::CurrencyType type);
  int GetLevelItemCountByID(int itemID) const;
  void AddLevelItem(int itemID, int add);
  void ConsumeLevelItem(int itemID);
  /// The running level-item buffs, each with its start on the device clock.
  engine::OrderedMap<int, int> BuffOpenDictionaries() const;
  void Add_BuffOpenDictionaries(int levelItemBuffID, int recordPoint);
  void Remove_BuffOpenDictionaries(int levelItemBuffID);

  // Weapons owned and in use.
  engine::OrderedMap<int, data::WeaponState> Weapons() const;
  /// The best state reached by any variant of each original weapon.
  engine::OrderedMap<int, data::WeaponState> OriginalWeapons() const;
  void SetWeaponOwn(int weaponId);
  void SetWeaponInStock(int weaponId);
  /// In memory.
  void RetireWeapon(int weaponId);
  bool IsWeaponOwn(int weaponId) const;
  bool IsOwnWeapon(int weaponId) const { return IsWeaponOwn(weaponId); }
  bool IsWeaponInactive(int weaponId) const;
  bool IsOwnAllWeapon() const;
  int GetOwnWeaponNum() const;
  /// -1 when no weapon of the type is in use.
  int GetWeaponInUse(GlobalTypes::WeaponType weaponType) const;
  int GetWeaponInUseCS() const { return GetWeaponInUse(GlobalTypes::WeaponType::Machinegun); }
  bool IsWeaponInUse(int weaponId) const;
  void SetWeaponInUse(int weaponId);
  /// Grants and equips the table's first weapon of the type, and returns its id or -1.
  int SetDefaultWeaponDirectly(GlobalTypes::WeaponType weaponType);
  const WeaponDefine* GetCommonWeaponByOriginalId(int originalId) const;

  // Bullets and fragments.
  /// A weapon that was never fired starts full, in memory.
  int GetWeaponBulletCount(int weaponId);
  void SetWeaponBulletCount(int weaponId, int val);
  bool IsFullBullets(int weaponId);
  int GetRestoreTimestamp(int weaponId) const;
  void OnBulletsRestore(int weaponId, int timestamp);
  int GetFragmentCounts(int weaponId) const;
  void SetFragmentCounts(int weaponId, int count);
  float ShotgunRangeRatio() const;
  /// Stores the ratio as raised by the shotgun talent.
  void SetShotgunRangeRatio(float ratio);

  // Upgrade records.
  /// Creates the record, or completes it with the properties of the weapon's row. Never null.
  std::shared_ptr<data::WeaponSaveInfo> GetWeaponSaveInfo(int weaponID);
  /// The level of one property of a weapon.
  int GetAttributeUpdateInfo(int weaponID, int attributeID);
  int GetWeaponAttributeSumLevel(int weaponID) const;
  void SetWeaponInfo(int weaponID, std::shared_ptr<data::WeaponSaveInfo> saveInfo);
  void SetWeaponInfo(int weaponID, int state);
  void SetWeaponInfo(int weaponID, int attributeID, int attributelevel);
  AttributeInfo GetAttributeInfo(int attributeID, int level) const;
  /// Whether the weapon in use is fully upgraded and leads to one that is still locked.
  bool CanUnlocked(GlobalTypes::WeaponType weaponType);

  // The practice mode's weapon upgrade. An order id is a position in `GetWeaponList`, counted from 1.
  std::vector<const WeaponDefine*> GetWeaponList() const;
  int GetWeaponByOrderId(int orderId) const;
  int UpgradeingWeapon() const;
  bool IsUpgradeWeapon(int weaponId) const { return weaponId == UpgradeingWeapon(); }
  int GetMaxOrderId() const;
  int GetWeaponProperty(data::PropertyOrder order) const;
  void SetWeaponProperty(data::PropertyOrder order, int value);
  /// In memory.
  void InitWeaponProperData(int orderId);
  void SetCurUpgradeWeapon(int orderId);
  data::WeaponState GetWeaponState() const;
  void SetWeaponState(data::WeaponState weaponState);
  std::vector<int> GetMaxPropertyIDs(int weaponId) const;
  int FindMaxGrade(int baseProperId) const { return 0; }

  // Levels, keys and guides.
  bool GetLevelRewardGainCount(int levelId) const;
  void SetLevelRewardGainCount(int levelId, bool isGet);
  bool IsGetKey(int level) const;
  int GetLevelKey(int level) const;
  void SetLevelKey(int level, int targetId);
  int Keys() const;
  void SetKeys(int val);
  int GetLevelConditionValue(int levelID) const;
  /// In memory.
  void SetLevelConditionValue(int levelID, int value);
  std::vector<int> GuideLVs() const;
  void SetGuideInfo(int lv);
  bool IsFirstLogin() const;
  /// In memory.
  void OnFirstLogin();
  data::Guide GetGuideState() const;
  void SetGuideState(data::Guide guide);
  /// A guide is needed until `SetGuid` says otherwise.
  bool HasNeedGuid(GlobalTypes::GuidType guidType);
  void SetGuid(GlobalTypes::GuidType guidType, bool isNeed);
  /// The timed crown activity; created empty, in memory, on first use.
  std::shared_ptr<data::RecoveryRecordData> RecoveryRecordData();
  void SetRecoveryRecordData(std::shared_ptr<data::RecoveryRecordData> recovery);

  // Mates, treasure and talents.
  int CurMateSelect() const;
  void SetCurMateSelect(int mateId);
  int GetEquipmentFragments(int equipmentId) const;
  void AddEquipmentFragments(int equipmentId, int addCount);
  /// The fragments gained since `ReleaseTempFragments`.
  int GetTempEquipmentFragments(int equipmentId) const;
  void ReleaseTempFragments(int equipmentId);
  /// The mate that wears this equipment if all its equipment is complete, else -1.
  int CollectAllEquipment(int equipmentId) const;
  bool HasAllEquipment(const GameMateDefine& mate) const;
  data::MateState MateState(int mateId) const;
  void SetMateState(int mateId, data::MateState mateState);
  int GetTreasureState(int weaponId) const;
  void SetTreasureState(int weaponId, int state);
  int GetTalentSkills(int talentID) const;
  void AddTalentSkills(int talentID);
  int GetTalentPoint() const;
  void SetTalentPoint(int point);
  int GetDrawTalentCount() const;
  void AddDrawTalentCount();

  // The dungeon expedition.
  int GetDungonStandInfoID() const;
  void SetDungonStandInfoID(int id);
  int GetDungonRound() const;
  void SetDungonRound(int round);
  int GetDungonRefreshTime() const;
  void SetDungonRefreshTime(int time);
  int GetDungonMapID() const;
  void SetDungonMapID(int id);
  int GetLastDungonLevelCellInfoID() const;
  void SetLastDungonLevelCellInfoID(int id);
  std::vector<int> GetDungonPassedCells() const;
  void SetDungonPassedCells(int cellIndex);
  void ClearDungonPassedCells();
  std::vector<int> GetDungonBrokenCells() const;
  void SetDungonBrokenCells(int cellIndex);
  void ClearDungonBrokenCells();
  std::string GetGunFactoryContents(int cellInfoID) const;
  void SetGunFactoryContents(int cellInfoID, const std::string& factoryContent);
  void ClearGunFactoryContents(int cellInfoID);
  engine::OrderedMap<int, int> GetDungonBullets() const;
  int GetDungonBullet(int weaponID) const;
  void SetDungonBullet(int weaponID, int bullet);
  /// Leaves exactly the owned weapons, all empty.
  void ResetDungonBullet();
  /// Empties every weapon.
  void ClearDungonOwnGun();
  /// Adds the owned weapons that are missing, empty.
  void SyncDungonOwnGun();
  int GetDungonUsedWeapon(GlobalTypes::WeaponType type) const;
  void SetDungonUsedWeapon(GlobalTypes::WeaponType type, int weaponID);
  void ResetDungonUsedGun();
  int DungonAdCount() const;
  void SetDungonAdCount(int count);
  void ClearDungonAdCount() { SetDungonAdCount(0); }
  int GetDungonCostSniperBulletCount() const;
  void AddDungonCostSniperBulletCount();
  void ClearDungonCostSniperBulletCount();
  int GetDungonCostShootgunBulletCount() const;
  void AddDungonCostShootgunBulletCount();
  void ClearDungonCostShootgunBulletCount();

  // The ranking race and the lottery.
  /// The player's own entry. Null until `InitMRankData`; the three setters after it do nothing until then.
  std::shared_ptr<data::RankData> MRankData() const;
  void InitMRankData(std::shared_ptr<data::RankData> entry);
  void SetRankTime(int time);
  void SetRankCountry(const std::string& countryCode);
  void SetRankName(const std::string& name);
  RankList RankDatas() const;
  void RefreshRankDatas(RankList rankDatas);
  int RankingLv() const;
  void SetRankingLv(int level);
  int RankActRefreshTime() const;
  void SetRankActRefreshTime(int time);
  int StartRankTime() const;
  void SetStartRankTime(int time);
  int RankActRound() const;
  /// Also empties the leaderboard.
  void SetRankActRound(int round);
  bool IsStartCurRank() const;
  void SetCurRankStartOrEnd(bool started);
  int RankingOrder() const;
  void SetRankOrder(int place);
  int GetLastLottery10Time() const;
  void SetLottery10Time(int time);

  // Tasks.
  int GetTaskSumPoint() const;
  /// Returns the new sum of points.
  int AddTaskPoint(int point);
  /// Copies only the progress, in memory.
  void UpdateTaskPrograss(const data::TaskData& td, TaskTab taskType);
  /// Returns the sum of points.
  int FinishTask(int taskID, TaskTab taskType);
  void RefreshDailyTask(const TaskList& tasks);
  /// Adds the tasks that are new.
  void RefreshMainTask(const TaskList& tasks);
  TaskList GetDailyTaskData() const;
  TaskList GetMainTaskData() const;
  bool IsDailyTaskAllDone() const;
  bool IsDailyTaskOverTime() const;
  bool IsMainTaskDone(int taskID) const;
  bool IsMainTaskRedPoint() const;
  bool IsDailyTaskRedPoint() const;
  int GetTaskAwardState(int boxID);
  void UpdateTaskAwardState(int boxID, int state);

  // Daily limits and advert counts. A day begins at 00:00 UTC.
  /// Restores all daily limits if a new day has begun.
  void ResetAdDayCount();
  /// In memory.
  void ResetDayUseDic(const std::map<Tool::DayKey, uint8_t>& dayPlayCountsArray);
  /// The uses made today.
  int GetDayUse(Tool::DayKey key) const;
  /// The uses left today. Before the first daily reset: 0 when `isCheck`, else -1.
  int GetAdsDayUse(Tool::DayKey key, bool isCheck) const;
  int GetAdsDayTime(Tool::DayKey key) const;
  void UseAds(Tool::DayKey key, int time);
  /// In memory, unless a new day has begun.
  void ReduceAdDayCount();
  /// The adverts that the weapon page may still offer today; 0 while none could be shown.
  int GetAdDayCount() const;
  int GetDayAdsWeapon(const std::string& dataTime) const;
  bool IsRandomComplete(const std::string& dataTime) const { return GetDayAdsWeapon(dataTime) != -1; }
  void SetDayAdWeapon(const std::string& dataTime, int weaponId);
  std::string TodayTime() const;
  void SetTodayTime(const std::string& todayTime);
  int TodayCount() const;
  void SetTodayCount(int todayCount);
  int TodayUpgradeAdCount() const;
  void SetTodayUpgradeAdCount(int todayUpgradeAdCount);
  int RewardAdViews() const;
  void SetRewardAdViews(int val);
  int WatchedAdCount() const;
  void SetBpAdCount(int val);
  void AddDayCounter(DayCounterKey dayCounterKey, int count);
  /// On a later day than the counted one, sends the counts to analytics and starts them again.
  void NewDayCounter(int timeStamp);

 private:
  data::PlayerInfo& Info();
  const data::PlayerInfo& Info() const;

  std::filesystem::path persistFile;
  std::unique_ptr<SaveRecord> record;
};

}  // namespace corvane
