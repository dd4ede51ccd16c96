/*
 * Gives screens a static place to leave values for each other, partly in memory and partly in the
 * preferences, and answers level requests from the bus. The armed weapon, the waiting currency and
 * the daily bonus count are read from the preferences at each call, with no copy in memory. The
 * draw lists are likewise built afresh from the tables and the player's save. The component's
 * `OnFrame` drives the two advert countdowns, so a screen only sets a flag, a time and a callback.
 */
#include "game/data/state/ui_manager.h"

#include <algorithm>

#include "engine/message/bus.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/widgets/purchase_tip.h"
#include "game/lobby/shell/ad_exhibition_ui.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/ui/popups/interstitial_enter_panel.h"

ENGINE_REGISTER(UIManager);

namespace {

using corvane::ContrastTest;
using corvane::Player;
using engine::Preferences;

constexpr std::string_view kArmedWeaponKey = "ARMED_WEAPON";
constexpr std::string_view kTempCoinsKey = "TEMP_COINS";
constexpr std::string_view kTempDiamondsKey = "TEMP_DIAMONDS";
constexpr std::string_view kDateKey = "CURRDATATIME";

int ReadOrStoreZero(std::string_view key) {
  // A read can therefore write: the first one stores 0, which is what `CurrUseWeapon` gives before
  // any weapon was armed.
  if (!Preferences::Has(key)) Preferences::SetInt(key, 0);
  return Preferences::GetInt(key);
}

int MaxLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel(); }

// The result points into `rows`, so the table must outlive it and must not be resized meanwhile.
// Rows with equal `orderNum` keep their table order: 3, 1, 1 becomes the first 1, the second 1,
// then 3.
template <class Row, class Predicate>
std::vector<const Row*> InDisplayOrder(const std::vector<Row>& rows, Predicate isWanted) {
  std::vector<const Row*> wanted;
  for (const Row& row : rows) {
    if (isWanted(row)) wanted.push_back(&row);
  }
  std::ranges::stable_sort(wanted, {}, &Row::orderNum);
  return wanted;
}

void StepCountDown(bool& isRunning, float& secondsLeft, const engine::Action<float>& onStep, float restartSeconds) {
  if (!isRunning) return;
  secondsLeft -= engine::Time::Delta();
  // The callback runs before the end is checked, so its last value is zero or less: with 0.01 left
  // and a frame of 0.02 seconds it hears -0.01. It must cope with that.
  onStep(secondsLeft);
  if (secondsLeft > 0) return;
  isRunning = false;
  // Refilled now, so that the next run needs only its flag set.
  secondsLeft = restartSeconds;
}

}  // namespace

void UIManager::OnCreate() {
  // The listeners below capture `this`, so the object has to survive the change from the boot
  // scene to the others.
  Object().KeepAcrossScenes();
  engine::Bus::ListenPermanently("ENTER_LEVEL", this, [this](int stageId) { OnEnterLevel(stageId); });
  engine::Bus::ListenPermanently("ENTER_LEVEL_CS", this, [this](int stageID) { OnEnterCSLevel(stageID); });
  engine::Bus::ListenPermanently("TIPS_OF_NOAD", this, [this] { TipOfNoAd(); });
}

// The list is static, so whatever was put in before this component's first frame is lost here.
void UIManager::OnFirstFrame() { rewardWeaponList.clear(); }

void UIManager::OnFrame() {
  constexpr float kCoolingSeconds = 5;
  constexpr float kAdRewardSeconds = 10;
  StepCountDown(IsAdCountDown, coolingTime, onCoolingToComplete, kCoolingSeconds);
  StepCountDown(IsAdRewardCd, AdRewardTime, onAdRewardToComplete, kAdRewardSeconds);
}

void UIManager::OnEnterLevel(int stageId) {
  // When `entry()` returns true the message is dropped whole: no match is created, no sound fades
  // and no battlefield loads.
  if (PrventMultipleCall::entry()) return;
  Qel::Data::PlayerProxy::Instance().CreateMatch(stageId);
  Qel::Sound::SoundManager::Instance().FadeOutSound(0, 1);
  StaticObjectManager::LoadBattleField(stageId, GameType::TargetPractice);
}

void UIManager::TipOfNoAd() { Global::TipOfNoEnoughCoin()->TipsOfNoAd(); }

// The handle is emptied as it is cancelled, so a second call has no old one left to cancel.
void UIManager::CancelCurrCoroutine() { corvane::Game::CancelCall(std::exchange(cor, {})); }

int UIManager::CurrUseWeapon() { return ReadOrStoreZero(kArmedWeaponKey); }

void UIManager::SetCurrUseWeapon(int weaponId) { Preferences::SetInt(kArmedWeaponKey, weaponId); }

int UIManager::TempCoins() { return ReadOrStoreZero(kTempCoinsKey); }

void UIManager::SetTempCoins(int dollars) { Preferences::SetInt(kTempCoinsKey, dollars); }

int UIManager::TempDiamonds() { return ReadOrStoreZero(kTempDiamondsKey); }

void UIManager::SetTempDiamonds(int diamonds) { Preferences::SetInt(kTempDiamondsKey, diamonds); }

void UIManager::HandleTempCurrency() {
  if (!HasTempCurrency()) return;
  Player& player = Player::Instance();
  // Both sums are taken before anything is stored. A balance of 500 with 120 waiting becomes 620.
  const int dollars = player.Dollars() + TempCoins(), diamonds = player.Diamonds() + TempDiamonds();
  player.SetDollars(dollars, "handle temp currency");
  player.SetDiamonds(diamonds);
  // Without this the same winnings would be paid again at the next call; with it, that call ends
  // at the first check.
  OnClearCurrency();
}

void UIManager::OnClearCurrency() {
  SetTempDiamonds(0);
  SetTempCoins(0);
}

std::string UIManager::CurrDateTime() {
  // The pattern holds no running clock time, so the text stays the same until the local date
  // changes and can serve as a key.
  std::string today = engine::WallClock::LocalNow().ToText("MM/dd/yyyy 00:00:00");
  if (Preferences::GetString(kDateKey) != today) Preferences::SetString(kDateKey, today);
  return today;
}

// The date itself is the key, so a new day reads a different entry and needs no reset of the old
// one.
int UIManager::RewardExhibitionCount() { return Preferences::GetInt(CurrDateTime()); }

void UIManager::SetRewardExhibitionCount(int count) { Preferences::SetInt(CurrDateTime(), count); }

bool UIManager::openTargetFlash(int lv) {
  constexpr int kLastFlashingLevel = 10;
  return isGuideVersion && lv <= kLastFlashingLevel;
}

// Four conditions must hold: the guided version, a level listed in `guideVersionCfg`, one above
// the highest reached, and one not yet in the player's `GuideLVs`. With a highest level of 3,
// level 4 can play and level 1 cannot.
bool UIManager::ExecuteGuideAni(int lv) {
  return isGuideVersion && std::ranges::count(guideVersionCfg, lv) > 0 && lv > MaxLevel() &&
         std::ranges::count(Player::Instance().GuideLVs(), lv) == 0;
}

void UIManager::AddGetItem(int count, int itemId, GetItemType type) {
  if (ContrastTest::AddGameMate()) UIGetItems.emplace(itemId, {count, itemId, type});
}

// The action is taken out before it runs, so a new one that it sets for the next round is not
// overwritten.
void UIManager::OnItemsGetComplete() { std::exchange(OnItemGetComplete, nullptr)(); }

const corvane::GameMateDefine* UIManager::GetGameMateBySkillType(Global::MateSkillType type) {
  if (!ContrastTest::AddGameMate()) return nullptr;
  for (const corvane::GameMateDefine& mate : Tables().GameMate) {
    if (Global::MateSkillType{mate.mateSkillType} == type && Player::Instance().HasAllEquipment(mate)) return &mate;
  }
  return nullptr;
}

void UIManager::SetMateOwn(int mateId) {
  Player& player = Player::Instance();
  // Leaves early for a mate already owned, so a repeated call does not switch the player's current
  // selection back to it.
  if (player.MateState(mateId) == corvane::data::MateState::MateOwn) return;
  player.SetMateState(mateId, corvane::data::MateState::MateOwn);
  player.SetCurMateSelect(mateId);
}

std::vector<const corvane::WeaponDefine*> UIManager::GetLuckyDrawList() {
  const Player& player = Player::Instance();
  return InDisplayOrder(Tables().Weapon, [&](const corvane::WeaponDefine& row) {
    // A weapon stays in the draw until its fragments are complete: with 10 needed, 9 keeps it in
    // and 10 takes it out. Weapons in `rewardWeaponList` are held back because they are earned on
    // the reward path.
    return row.isCommon > 0 && player.IsWeaponInactive(row.id) && row.rewardFragmentCount > 0 &&
           player.GetFragmentCounts(row.id) < row.rewardFragmentCount && !IsNewSettleWeapon(row.id);
  });
}

std::vector<const corvane::MateEquipmentDefine*> UIManager::GetLuckyEquipmentDrawList() {
  return InDisplayOrder(Tables().MateEquipment, [](const corvane::MateEquipmentDefine& row) {
    return Player::Instance().GetEquipmentFragments(row.ID) < row.rewardFragmentCount;
  });
}

float UIManager::GetLuckyDrawDollars() {
  // Worth all three star payouts of the highest level together, for example 100 + 150 + 200 = 450,
  // or 0 if the table has no such level.
  const corvane::LevelDefine* level = Tables().GetLevelByID(MaxLevel());
  return level ? static_cast<float>(level->coinsStar1 + level->coinsStar2 + level->coinsStar3) : 0;
}

bool UIManager::CheckReward(const corvane::ChallengeDataDefine& challenge) {
  return RewardRandomInfo::CheckReward(challenge.ID) != LotteryResults::RewardNone;
}

bool UIManager::IsNewSettleWeapon(int weaponId) { return std::ranges::count(rewardWeaponList, weaponId) > 0; }

engine::OrderedMap<int, int> UIManager::RewardWeaponDic() {
  // The test group is offered a single weapon, the others four. Callers get a fresh map each time,
  // so changing it affects nobody else.
  if (ContrastTest::IsWeaponLevelUp()) return {{34, 5}};
  return {{31, 5}, {17, 8}, {36, 10}, {38, 15}};
}

std::vector<int> UIManager::GetAdRewardWeaponList() {
  std::vector<int> weapons;
  for (const auto& [weaponId, adverts] : RewardWeaponDic()) {
    // Owned weapons drop out, so the list can be empty.
    if (!Player::Instance().IsWeaponOwn(weaponId)) weapons.push_back(weaponId);
  }
  return weapons;
}

int UIManager::GetAdRewardUnlockCount(int weaponId) { return RewardWeaponDic()[weaponId]; }

bool UIManager::IsOpenAdBlock() {
  constexpr int kLastLevelWithout = 7;
  // Level 7 still gives false and level 8 is the first to give true.
  return MaxLevel() > kLastLevelWithout;
}

void UIManager::OnPlayInterstitialAd(engine::Action<> callback) {
  // The panel is spawned at the first request and reused afterwards, which works because it is
  // kept across scenes. It stays inactive until `OnInterstitialEnter` takes over.
  if (!adEnterPanel) {
    const auto panel = engine::Spawn("UnPack/InterstitialEnterTip");
    panel->SetActive(false);
    panel->KeepAcrossScenes();
    adEnterPanel = panel->Get<InterstitialEnterPanel>();
  }
  adEnterPanel->OnInterstitialEnter(std::move(callback));
}

void UIManager::CreatAdBgPanel() {
  constexpr float kBannerHeight = 90;
  // With the persistent banner switched off nothing is spawned, and `adExhibitionUI` stays as it
  // was.
  if (!ContrastTest::persistentBanner) return;
  const auto panel = engine::Spawn("Unpack/AdExhibitionUI");
  adExhibitionUI = panel->Get<AdExhibitionUI>();
  adExhibitionUI->OnShowBanner(kBannerHeight);
  panel->KeepAcrossScenes();
}
