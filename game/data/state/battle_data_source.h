#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "game/core/singleton.h"
#include "game/core/types/battle_types.h"
#include "game/core/types/currency.h"
#include "game/core/types/global_types.h"
#include "game/core/types/weapon_shop_types.h"
#include "game/data/state/attribute_show_data.h"

namespace engine {
class Camera;
class ClipPlayer;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace corvane {
struct WeaponDefine;
}

namespace Qel::Data {
class PlayerProxy;
}

class CallBackCountDown;
class KillConditionData;
class MainMapShowController;
class PlayerInfo;
class TargetManager;
class ThermalTest;
class WeaponShopData;
struct TimerStruct;
enum class Location;

/// A floating text, and the delayed call that will return it to its pool.
struct CreatUIData {
  engine::Ref<engine::SceneObject> target;
  engine::RoutineHandle pushBack;
};

/// Where the battle, its HUD, the targets and the lobby meet. It outlives scenes. Most changes store a value and then
/// send a UI message, so that whichever panel is open reads the value back.
class BattleDataSource : public Singleton<BattleDataSource> {
 public:
  using AttributeShowData = ::AttributeShowData;
  using WeaponAttributeShowData = ::AttributeShowData;
  using SpritePair = std::array<engine::Asset<engine::Sprite>, 2>;

  enum class Coin { Nil, Gold, Dim };

  /// The `cacheStarOffset` that stands for a first crown, whatever stars it brought.
  static constexpr int kNewCrown = 4;

  // The start and end of a battle.
  /// Resets the state of the last battle and opens the HUD that fits the level.
  void OpenBattleUI(GlobalTypes::Enum_ConstraintType constraintType, GlobalTypes::GameType gameType);
  /// An older form, which knows only the hunting HUD.
  void OpenBattleUI();
  void CloseBattleUI();
  /// Presents the draw's buff and the level items one after the other.
  void OpenBattleUIAnimation_Item_Buff(LotteryResults results);
  /// Applies the draw's buff once it has been presented.
  void StepEnd();
  void EndTimerGame() { matchEnd(); }
  /// Leaves the battle.
  void SwitchScene(std::string_view sceneName);
  void SwitchWeapon(int weaponID);
  void ReplenishBulletAction();

  // What the HUD shows.
  Qel::Data::PlayerProxy& PlayerProxy() const;
  int CurrentScore() const;
  void SetCurrentScore(int score);
  /// The bullets used.
  int CurArrow() const;
  void SetCurArrow(int used);
  int RemainingBulletCount() const;
  std::vector<int> StarScoreArray() const;
  std::vector<std::shared_ptr<KillConditionData>> KillConditions() const;
  void GetKillCount(int& currentCount, int& needKillTotalCount) const;
  TimerStruct LevelTimer() const;
  TimerStruct AlertTimer() const;
  std::string GetFailReasonToString() const;
  /// A full and a spent bullet of the level's weapon type.
  SpritePair GetBulletSpriteGroup() const;
  /// The grey and the golden crown.
  SpritePair CrownSpriteArray() const;

  // The thermal view is on, and drains its battery, only while it is switched on and the scope is up.
  bool OpenThermal() const { return openThermal; }
  void SetOpenThermal(bool value);
  bool ScopeActive() const { return scopeActive; }
  void SetScopeActive(bool value);
  void SetThermal(bool isOpen);
  /// Shows or hides the HUD's scope picture, and leaves `ScopeActive` alone.
  void SetScope(bool active);
  void CreatOneBattery(int timeLength);
  /// The share of the battery that is left.
  float ThermalTime() const;
  /// Holds the battery and the slow motion, which keep the time they had, or lets them run on.
  void HoldGauges(bool held);

  // Timed levels.
  float CurrentBattleTime() const { return currentBattleTime; }
  void SetCurrentBattleTime(float secondsLeft);
  /// Raises both the time left and the limit.
  void AddBattleTime(float seconds) {
    maxBattleTime += seconds;
    SetCurrentBattleTime(currentBattleTime + seconds);
  }
  float RemainingTimePercentage() const { return currentBattleTime > 0 ? currentBattleTime / maxBattleTime : 0; }

  // Waves of animals.
  int Wave() const { return wave; }
  void SetWave(int value);
  void OnWaveChange(int newWave);
  void OnWaveInit(int currRound);
  /// Counts one target of the wave as dead.
  void UpdateFrisbeeObjListData();
  bool IsForcedEscape() const { return isForcedEscape; }
  /// A change makes the whole wave run.
  void SetIsForcedEscape(bool value);
  void InitEscapePointDataArray();
  void InitRefreshPointDataArray();
  void UnbindEscapePoint(engine::Ref<TargetObject> target);
  void BindRefreshPoint(engine::Ref<TargetObject> target, std::shared_ptr<EscapePointData> refreshPoint);

  // Slow motion.
  void CreatSlowDownEffect(int timeLength, float magnification);
  void GlobalDeceleration(float magnification);
  void CancelGlobalDeceleration();
  /// The share of the slow motion that is left.
  float SlowTime() const;

  // Pop-ups.
  void CreatHitUI(int value, engine::Vec3 worldPosition, bool hitHome, Location location);
  /// Shows the gold that a hit earned.
  void HitTarget(int value, engine::Vec3 position);
  static CreatUIData CreatTextUI(std::string_view content);
  static CreatUIData CreatTextUI(std::string_view content, engine::Vec3 worldPosition,
                                 engine::Ref<engine::Camera> camera);
  /// Plays the default clip from its start and returns its length, or 0 when there is none.
  static float AnimationPlay(engine::Ref<engine::ClipPlayer> animation);

  // Rewards.
  /// Works out what the match earned and counts it towards stars, medals and analytics. Call it once, before the
  /// level's new medal is stored.
  std::vector<Currency> GetRewardList();
  /// Pays that list; every call pays again.
  void ApplyRewardList(int magnification);
  /// "12_0_7".
  static std::string ListToString(const std::vector<int>& list);

  // Weapon lists and the shop.
  /// The owned weapons of a type in display order; `currentIndex` is that of the one in use, or -1.
  std::vector<const corvane::WeaponDefine*> GetCanUseWeaponListByWeaponType(GlobalTypes::WeaponType weaponType,
                                                                            int& currentIndex) const;
  static void InsertSort(std::vector<const corvane::WeaponDefine*>& list, const corvane::WeaponDefine* weapon);
  /// What the current level recommends.
  std::vector<AttributeShowData> WeaponAttributeData() const;
  WeaponShopData& GetWeaponShopData();
  void SetAutoLinkWeaponShopData(GlobalTypes::WeaponType weaponType,
                                 const std::vector<AttributeShowData>& needAttribute);
  /// Shows the panel of a state of the shop.
  void WeaponStorePanelStateCut(WeaponShopTypes::PanelState panelState);
  void ClearWeaponShopDataStackData();
  /// The shop's featured weapon: one with a discount, which then applies, or else the rifle in use.
  const corvane::WeaponDefine* GetWeaponShopShowWeaponDefine();
  void ClearWeaponShopShowWeaponDefine() { s_currentShowWeapon = nullptr; }
  /// A balance as the shop writes it: "1,234", and from a million on "1,235K" or "123M".
  static std::string Numdispose(std::string num);
  static std::string Numdispose(int amount) { return Numdispose(std::to_string(amount)); }
  /// Shows the child "GuideFrame" of a button, in place of the one that showed before.
  void SetGuideProminent(engine::SceneObject& target);
  void CloseGuideProminent();
  /// Lets an attribute row grow into place: `bar` to `number` and `gainBar` to `value1`, both out of `upper`.
  static void UpdateProgressBarText(float number, float upper, std::string str0, std::string str, float value1,
                                    engine::Ref<engine::Text> text, engine::Ref<engine::Image> bar,
                                    engine::Ref<engine::Image> gainBar, bool isFloor);
  void SetUseWeapon(int weaponID);
  /// Both return the new balance.
  float GoldSpendCount(float dol);
  float DiamondSpendCount(float dia);
  void GetCoinType(int value) { coin = Coin{value}; }

  // The current battle.
  std::shared_ptr<PlayerInfo> curPlayer;
  engine::Ref<TargetManager> targetManager;
  engine::Ref<engine::Camera> mainCamera;
  engine::Action<> matchEnd;
  /// Runs before the remaining bullets are settled.
  engine::Action<> settlementBullet;
  engine::Action<> newRoundStart;
  FailReason failReason = FailReason::None;
  LotteryResults lotteryResults = LotteryResults::RewardNone;
  int lotteryResultsID = 0;
  /// Of the last weapon swap.
  int useWeaponID = 0;
  bool isCameraAnimation = false;
  /// Whether the last kill fulfilled the level's conditions.
  bool isLastShot = false;
  /// For each shot, the id of the first target that it hit, or 0.
  std::vector<int> hitTargetList;

  // The target under the sight.
  engine::Ref<TargetObject> LookAtTargetObject;
  std::string lookObjectName;
  std::string lookObjectScore;

  // The current wave.
  std::vector<engine::Ref<TargetObject>> frisbeeObjList;
  int residueTargetCount = 0;
  int currRoundTargetCount = 0;
  std::vector<std::shared_ptr<EscapePointData>> escapePointDataArray;
  std::vector<std::shared_ptr<EscapePointData>> refreshPointDataArray;

  // The last pop-ups.
  int hitUIValue = 0;
  engine::Vec3 hitUIPosition;
  bool isHitHome = false;
  int goldUIValue = 0;
  /// In pixels.
  engine::Vec3 goldUIPosition;

  // How the last battle ended, for the lobby.
  /// From the start of a battle until the lobby has seen it.
  bool isEnterLevel = false;
  bool isLevelEnd = false;
  int isLevelEndID = 0;
  /// Whether it raised the highest animal level, and the highest normal level.
  bool UpdateSave = false;
  bool UpdateCommSave = false;
  std::vector<Currency> rewardList;
  /// The stars gained, or `kNewCrown`.
  int cacheStarOffset = 0;
  int cacheMedalOffset = 0;
  bool cacheIsFirstPass = false;
  /// What was paid, until the lobby has counted it up.
  int cacheGoldNumber = 0;
  int cacheDiamondNumber = 0;

  // The level map, for its guide and popups.
  ::MainMapShowController& MainMapShowController();
  engine::Ref<engine::RectTransform> firstAnimalLevel;
  int LevelID = 0;
  std::string animalHeadIconName;

  // The weapon shop.
  WeaponShopTypes::AutoLinkData autoLinkWeaponShopData;
  WeaponShopTypes::PanelState gotoWeaponShopState = WeaponShopTypes::PanelState::None;
  const corvane::WeaponDefine* s_currentShowWeapon = nullptr;
  engine::Ref<engine::SceneObject> s_guideProminent;
  /// Whether it was opened from the lobby's main view, to which closing it then returns.
  bool isMainUIEnter = false;
  bool weaponNeedUpdate = false;
  /// The currency of the next purchase.
  Coin coin = Coin::Nil;

 private:
  void PrepareBattle();
  void OpenBattlePanels(GlobalTypes::Enum_ConstraintType constraintType, GlobalTypes::GameType gameType);
  void SetRoundSpeed(float speed);
  void CloseWeaponShop();

  bool openThermal = false;
  bool scopeActive = false;
  bool isForcedEscape = false;
  int wave = 0;
  float currentBattleTime = 0;
  float maxBattleTime = 0;
  engine::Ref<ThermalTest> thermalTest;
  std::shared_ptr<CallBackCountDown> infraredBattery;
  std::shared_ptr<CallBackCountDown> slowCountDown;
  bool gaugesHeld = false;
  std::shared_ptr<::MainMapShowController> mainMapShowController;
  std::shared_ptr<WeaponShopData> weaponShopData;
};
