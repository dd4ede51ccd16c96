#pragma once

#include <string>
#include <vector>

namespace corvane {

/// One A/B group.
struct ContrastTestItem {
  int id = 0;
  std::string name;
  /// The ids of the features that it switches on.
  std::vector<int> metas;
  /// Its share of new players.
  int percent = 0;
};

/// The player's A/B group, and the features that it switches on. Every feature is off until `Init`.
class ContrastTest {
 public:
  static constexpr int AD = 1;
  static constexpr int OVERWRITE_CFG = 3;
  static constexpr int CS_WEAPON_AWARD_10_90 = 4;
  static constexpr int LIMIT_BULLETS = 5;
  static constexpr int OPEN_WIND = 6;
  static constexpr int ADD_GAMEMATE = 7;
  static constexpr int OPEN_TREASURE_BOX = 8;
  static constexpr int ADD_DUNGEON_EXPEDITION = 9;
  static constexpr int WEAPON_AWARD_10_50 = 10;
  static constexpr int WEAPON_AWARD_10_100 = 12;
  static constexpr int LOTTERY_10 = 13;
  static constexpr int OPEN_RANKING = 14;
  static constexpr int No_Stab = 15;
  static constexpr int Original_Map = 16;
  static constexpr int Old_Banner = 17;
  static constexpr int WEAPON_LEVEL_UP = 18;
  static constexpr int WEAPON_AWARD_10_480 = 19;
  static constexpr int USE_LEVEL_ITEM = 20;
  static constexpr int OVERWRITE_V2 = 21;
  static constexpr int ScreenWorldJoystick = 22;
  static constexpr int OpenVulnerabilityLimit = 23;
  static constexpr int OpenADInLevel1 = 24;
  static constexpr int OpenTask = 25;
  static constexpr int LevelFailUpgrade = 26;
  static constexpr int LevelADSet = 27;
  static constexpr int AutoSwitchLevel = 28;
  static constexpr int isOriginalInput = 30;
  static constexpr int Number_of_model_controlled_animals = 31;
  static constexpr int OpenDiamondBuy = 32;

  /// The preference that marks a group drawn at this launch.
  static constexpr const char* CONTRAST_NEW = "CONTRAST_NEW";
  /// The preference that holds the group id. Each version of the game has its own.
  static std::string CONTRAST_TEST_KEY();

  /// Activates the group stored for this version, first drawing and storing one if there is none.
  static void SettleGroup();
  static void Init(int testGroupId);
  static int testGroupId();
  static bool Has(int meta);

  /// For test drivers: switches a feature on or off in whichever group is active, now or later.
  static void OverrideFeature(int meta, bool on);

  static bool ValidateGroupId(int groupId);
  static int RandomGroupId();
  /// Throws when there is no such group.
  static std::string GetGroupName(int id);
  static std::vector<int> testGroupIds();
  static std::vector<std::string> testGroupNames();
  static int testGroupCount();

  static bool overwriteCfg() { return Has(OVERWRITE_CFG); }
  static bool IsLimitBullet() { return Has(LIMIT_BULLETS); }
  static bool OpenWind() { return Has(OPEN_WIND); }
  static bool AddGameMate() { return Has(ADD_GAMEMATE); }
  static bool openTreasureBox() { return Has(ADD_GAMEMATE); }
  static bool AddDungeonExpedition() { return Has(ADD_DUNGEON_EXPEDITION); }
  static bool weaponAwardIn10_50() { return Has(WEAPON_AWARD_10_50); }
  static bool weaponAwardIn10_100() { return Has(WEAPON_AWARD_10_100); }
  static bool AddLottery10() { return Has(LOTTERY_10); }
  static bool IsOpenRanking() { return Has(OPEN_RANKING); }
  static bool IsNoStab() { return Has(No_Stab); }
  static bool IsOriginalMap() { return Has(Original_Map); }
  static bool IsOldBanner() { return Has(Old_Banner); }
  static bool IsWeaponLevelUp() { return Has(WEAPON_LEVEL_UP); }
  static bool weaponAwardIn10_480() { return Has(WEAPON_AWARD_10_480); }
  static bool IsUseLevelItem() { return Has(USE_LEVEL_ITEM); }
  static bool IsV2() { return Has(OVERWRITE_V2); }
  static bool IsOpenVulnerabilityLimit() { return Has(OpenVulnerabilityLimit); }
  static bool IsOpenADInLevel1() { return Has(OpenADInLevel1); }
  static bool IsOpenTask() { return Has(OpenTask); }
  static bool IsLevelFailUpgrade() { return Has(LevelFailUpgrade); }
  static bool IsLevelADSet() { return Has(LevelADSet); }
  static bool IsAutoSwitchLevel() { return Has(AutoSwitchLevel); }
  static bool IsOriginalInput() { return Has(isOriginalInput); }
  static bool is_number_of_model_controlled_animals() { return Has(Number_of_model_controlled_animals); }
  static bool isOpenDiamondBuy() { return Has(OpenDiamondBuy); }
  static bool insertGatlin() { return false; }

  // Variants that no group selects.
  static inline bool fastShooting = false;
  static inline bool autoShoot = false;
  static inline bool crossHairShoot = false;
  static inline bool touchScreenShoot = false;
  static inline bool touchBtnShoot = false;
  static inline bool hengTouchBtnShoot = false;
  static inline bool persistentBanner = false;
  static inline bool IsRemoveCurrency = false;
  static inline bool level20OpenCS = false;
  static inline bool level30OpenCS = false;
  static inline bool fixedSistance = false;
};

}  // namespace corvane
