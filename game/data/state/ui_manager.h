#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/core/types/global_types.h"
#include "game/core/types/ui_get_item.h"

namespace corvane {
struct ChallengeDataDefine;
struct GameMateDefine;
struct MateEquipmentDefine;
struct WeaponDefine;
}  // namespace corvane

class AdExhibitionUI;
class InterstitialEnterPanel;
class UITips;

/// The lobby's tabs. `Max` is none of them.
enum class UIBtnType { BtnMate, BtnWeapon, BtnTargetPractice, BtnTalent, BtnLeaderboard, Max };

/// Small things that screens hand to each other. All of it is static and outlives scenes; the one component, in the
/// boot scene, is there to answer the bus.
class UIManager : public engine::Component {
 public:
  static constexpr int defaultRifltId = 1;
  static constexpr int defaultShotGunId = 23;
  static constexpr int minLevelFlag = 4;
  static constexpr int AdRewardCD = 180;
  /// The levels that play the guide animation in the guided version.
  static constexpr std::array guideVersionCfg = {1, 4};

  // Kept in the preferences.
  /// The weapon last armed in battle.
  static int CurrUseWeapon();
  static void SetCurrUseWeapon(int weaponId);
  /// Dollars and diamonds that were won and are not yet in the balance.
  static int TempCoins();
  static void SetTempCoins(int dollars);
  static int TempDiamonds();
  static void SetTempDiamonds(int diamonds);
  static bool HasTempCurrency() { return TempCoins() != 0 || TempDiamonds() != 0; }
  /// Pays them into the balance.
  static void HandleTempCurrency();
  static void OnClearCurrency();
  /// Today's date as a text.
  static std::string CurrDateTime();
  /// How often the result panel's bonus was shown today.
  static int RewardExhibitionCount();
  static void SetRewardExhibitionCount(int count);

  // The guided version.
  static bool showPrepareProgress(int lv) { return isGuideVersion && lv < minLevelFlag; }
  static bool openTargetFlash(int lv);
  static bool ExecuteGuideAni(int lv);

  // Obtained items and mates, both only while mates are switched on.
  /// Queues an item for the lobby to show, unless one with its id is waiting.
  static void AddGetItem(int count, int itemId, GetItemType type);
  static void OnItemsGetComplete();
  /// The first mate with that skill whose equipment is complete, or null.
  static const corvane::GameMateDefine* GetGameMateBySkillType(GlobalTypes::MateSkillType type);
  static void SetMateOwn(int mateId);

  // Draws and reward weapons.
  /// The weapons and equipment whose fragments can still be drawn.
  static std::vector<const corvane::WeaponDefine*> GetLuckyDrawList();
  static std::vector<const corvane::MateEquipmentDefine*> GetLuckyEquipmentDrawList();
  static float GetLuckyDrawDollars();
  /// Whether the draw before that level gave something.
  static bool CheckReward(const corvane::ChallengeDataDefine& challenge);
  static bool IsNewSettleWeapon(int weaponId);
  static bool IsOpenAdRewardFun() { return false; }
  static bool IsAdRewardWeapon(int weaponId) { return false; }
  /// The weapons that adverts unlock, each with the adverts that it takes.
  static engine::OrderedMap<int, int> RewardWeaponDic();
  static std::vector<int> GetAdRewardWeaponList();
  static int GetAdRewardUnlockCount(int weaponId);

  // Adverts.
  static bool IsOpenAdBlock();
  static void OnPlayInterstitialAd(engine::Action<> callback);
  static void CreatAdBgPanel();
  static float CoolingTime() { return coolingTime; }

  /// Cancels `cor`.
  static void CancelCurrCoroutine();

  // The bus's "ENTER_LEVEL", "ENTER_LEVEL_CS" and "TIPS_OF_NOAD".
  void OnEnterLevel(int stageId);
  void OnEnterCSLevel(int stageID) {}
  void TipOfNoAd();

  // Switches of the build.
  static inline bool isHorizontalVersion = false;
  static inline bool isNewCrownSettle = false;
  static inline bool isGuideVersion = false;
  static inline int boxRewardAdOpenLV = 13;
  static inline int machineGunId = 1000;

  /// The weapons of the ten-level reward path.
  static inline std::vector<int> rewardWeaponList;
  /// By item id.
  static inline engine::OrderedMap<int, UIGetItem> UIGetItems;
  /// Runs once, when they have all been shown.
  static inline engine::Action<> OnItemGetComplete;
  /// The tab that the lobby reopens on.
  static inline UIBtnType preBtnType = UIBtnType::Max;
  static inline engine::Ref<UITips> uiTips;
  static inline bool upgradeAdEnable = true;
  static inline bool isEnterShop = false;
  /// The result panels' delayed call.
  static inline engine::RoutineHandle cor;

  // Two advert countdowns; their callbacks hear the seconds left in every frame.
  static inline bool IsAdCountDown = false;
  static inline float coolingTime = 0;
  static inline engine::Action<float> onCoolingToComplete;
  static inline bool IsAdRewardCd = false;
  static inline float AdRewardTime = 0;
  static inline engine::Action<float> onAdRewardToComplete;

 private:
  ENGINE_COMPONENT(UIManager);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static inline engine::Ref<InterstitialEnterPanel> adEnterPanel;
  static inline engine::Ref<AdExhibitionUI> adExhibitionUI;
};
