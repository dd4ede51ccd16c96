#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "game/core/singleton.h"

namespace corvane {
struct DungonKindsDefine;
struct WeaponDefine;
}  // namespace corvane

/// What a boss box pays. Every part is 0 when it pays nothing of that kind.
struct BossAward {
  int weaponFragmentID = 0, weaponFragmentCount = 0;
  int equipFragmentID = 0, equipFragmentCount = 0;
  int talentNum = 0;
  int gold = 0;
};

/// One reward of a won dungeon level, as its level row lists it.
struct DungonLevelAward {
  int awardID = 0;
  int awardType = 0;
  int awardCount = 0;
};

/// One cell of the built expedition map.
struct DungonCell {
  enum class State { Passed, Stand, Select, CanSee, Other };

  /// From the cell's kind row, at map position `index`.
  void CreateCell(int kid, int index, bool hasAllWeapon);
  void StandCell() { state = State::Stand; }
  void SetPassCell(const std::vector<int>& passed);
  /// Draws the level anew from the kind's list.
  void RandomLevel();
  bool IsBattle() const;
  bool IsBoss() const;

  int kindID = 0;
  int infoID = 0;
  State state = State::Other;
  int dungonType = 0;
  int levelID = 0;
  engine::Vec3 pos;
  /// The cell ids that arriving here opens, breaks and reveals. They belong to the cell's geometry row.
  std::span<const int> linkCellIndex, brokenCellIndex, seeCellIndex;
  /// The ordinal of a boss, which also picks its box.
  int boxIndex = 0;
  int rowNum = 0;
};

/// The dungeon expedition: a map of cells, rebuilt every 48 hours, that the player crosses with the guns carried in.
/// Every step of progress goes straight into the save.
class DungonManager : public Singleton<DungonManager> {
 public:
  enum class DungonType { Sniper = 1, Shotgun, GunFactory, Bullet, BossSniper, BossShootgun, Born };
  using DungonCellState = DungonCell::State;
  using Map = engine::OrderedMap<int, DungonCell>;

  /// What the cells' panels tell the map screen on the bus: a cell was finished (its id and the old stand cell's), the
  /// carried guns were refilled, a gun was won (its id), and the carried guns should show.
  static constexpr std::string_view kRefreshCellMessage = "REFRESH_DUNGON_CELL";
  static constexpr std::string_view kRefreshBulletsMessage = "REFRESH_DUNGON_OWN_BULLETS";
  static constexpr std::string_view kAddGunMessage = "ADD_DUNGON_OWN_GUN";
  static constexpr std::string_view kShowGunsMessage = "SHOW_WEAPON_CONTENT";

  static constexpr int DungonRefreshTime = 172800;
  static constexpr int DungonBulletPerGun = 10;
  static constexpr int kBulletsPerWeapon = DungonBulletPerGun;
  static constexpr int DungonGunFactoryShowCount = 4;
  static constexpr int DungonGunFactoryCount = 4;
  static constexpr int DungonGunFactoryPerKind = 2;
  static constexpr int kMapCount = 10;

  /// Starts a new period first when `refresh` is set, then builds the map unless one is built. False when one was.
  bool BuildDungon(bool refresh);
  void RefreshDungon();
  bool IsPassFinalBoss() const;
  Map& GetDungonDict() { return dungonDict; }
  int GetLevelIDByInfoID(int infoID) const;
  DungonCell* RefreshDungonCellData(int infoID, DungonCellState newState);
  void RemoveBrokenCellData(int infoID);

  void FinishBattleLevelCell(int infoID);
  void FinishBulletCell(int infoID);
  void FinishGunFactoryCell(int weaponID, int infoID);
  /// True also when no gun is carried.
  bool IsEmptyBullet() const;

  std::optional<BossAward> GenerateBossAward(int bossCellInfoID) const;
  static void RandomEquipAward(const corvane::DungonKindsDefine& kind, BossAward& award);
  static void RandomWeaponAward(const corvane::DungonKindsDefine& kind, BossAward& award);
  static bool IsEquipFull(int equipID);
  /// Whether the fragments completed the weapon.
  static bool AddWeaponFragment(int weaponID, int fragment);

  /// The guns that a factory offers; its offer is kept in the save until it has nothing left to give.
  std::vector<const corvane::WeaponDefine*> GetRewardWeapons(int cellInfoID) const;
  static std::vector<const corvane::WeaponDefine*> RandomRewardWeapons();
  static std::string RecordRewardWeapons(const std::vector<const corvane::WeaponDefine*>& weapons);
  static std::vector<const corvane::WeaponDefine*> PreRewardWeapons(const std::string& content);

  /// Bullets left in a carried gun.
  static int BulletsLeft(int weaponID);
  /// The map id that follows a period in `round`, which is that of the period before.
  static int NextMapID(int round);
  /// The seconds until this period's map is replaced: the whole period while none has begun, 0 or less once it is over.
  static int SecondsLeftInPeriod();

  /// From entering one of its levels until the lobby is back.
  bool IsDungon = false;
  int bgHeight = 0;
  int mFinalBossInfoID = 0;

 private:
  friend class Singleton<DungonManager>;
  DungonManager() = default;

  int FinalBossInfoID() const;
  void StandOn(int infoID);

  Map dungonDict;
};
