/*
 * Sets up a battle, opens and closes its panels, and answers what they ask. Both ways of opening
 * run PrepareBattle first and open panels after it. Scores and bullets are kept in curPlayer,
 * which must be set before they are used, while kill conditions and level timers come from
 * ConditionManager. Item and buff presentations wait in the step queue of LevelItemEffect, which
 * StepEnd sets going again after the buff.
 */
#include "game/data/state/battle_data_source.h"

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/battle/camera/thermal_test.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/items/level_item_effect.h"
#include "game/battle/records/player_info.h"
#include "game/core/components/call_back_count_down.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/current_level.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/sequence/main_map_show_controller.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/timers/timer_system_manager.h"

namespace {

using Ludra::SendUIMessage;
using Ludra::UIMessageContent;
using Ludra::UITag;
using ConstraintType = Global::Enum_ConstraintType;

void OpenPanel(UITag tag) { Ludra::UIBaseController::Instance()->OpenControllerr(tag); }

bool HasShotgunWaves(const corvane::LevelDefine& level) {
  // For a shotgun level, target ids such as 12|15 count as waves, and 12 alone does not.
  return IsShotgun(Global::WeaponType{level.fittedWeapon}) && engine::Contains(level.roundTargetIds, "|");
}

}  // namespace

void BattleDataSource::OpenBattleUI(ConstraintType constraintType, Global::GameType gameType) {
  isEnterLevel = true;
  isLevelEnd = false;
  PrepareBattle();
  // These battles start with the weapon's magazine. The others keep the initedArrowCnt that is
  // already in curPlayer.
  if (constraintType == ConstraintType::Time || gameType == Global::GameType::Animal) {
    curPlayer->initedArrowCnt = corvane::CacheDataClass::GetMagazine();
  }
  isForcedEscape = false;
  InitEscapePointDataArray();
  InitRefreshPointDataArray();
  // The exchange empties the member as it passes the old timer on, so slow motion from the last
  // battle ends and the member does not keep a removed timer.
  Ludra::TimerSystemManager::Instance().RemoveTimer(Ludra::TimerGroup::Normal, std::exchange(slowCountDown, nullptr));
  gaugesHeld = false;
  corvane::CacheDataClass::Reset_Environmental();
  failReason = FailReason::None;
  lotteryResults = LotteryResults::RewardNone;
  lotteryResultsID = 0;
  corvane::KPTExt::LogLevelStart(CurrentChallenge().ID);
  // Comes last, so that the panels open on state that has been reset.
  OpenBattlePanels(constraintType, gameType);
}

void BattleDataSource::OpenBattleUI() {
  PrepareBattle();
  // With any other constraint, this form only prepares the battle and opens no panel.
  if (ConstraintType{CurrentChallenge().ConstraintType} != ConstraintType::Count) return;
  OpenPanel(UITag::AnimalMainBattle);
  if (!HasShotgunWaves(CurrentLevel())) return;
  SetWave(0);
  OpenPanel(UITag::FrisbeeUI);
}

void BattleDataSource::PrepareBattle() {
  // Looked up for each battle, because this object outlives the scene that the camera belongs to.
  // Without a camera there is no thermal view either.
  mainCamera = engine::Camera::Main();
  thermalTest = mainCamera ? mainCamera->Get<ThermalTest>() : nullptr;
  // A battle that is left before its end counts as lost.
  PlayerProxy().shootParam.winLose = Qel::Data::WinOrLose::Lose;
  isLastShot = false;
  hitTargetList.clear();
}

// Time decides alone, whatever the game type. Count needs Common or Animal, and any other pair
// opens nothing.
void BattleDataSource::OpenBattlePanels(ConstraintType constraintType, Global::GameType gameType) {
  constexpr int kBatteryItem = 9;
  if (constraintType == ConstraintType::Time) {
    // The limit is set before the time left, since RemainingTimePercentage divides by it and the
    // next call already tells the panels to read.
    maxBattleTime = static_cast<float>(CurrentChallenge().ConstraintValue);
    SetCurrentBattleTime(maxBattleTime);
    OpenPanel(UITag::BattleTimer);
  } else if (constraintType == ConstraintType::Count && gameType == Global::GameType::Common) {
    OpenPanel(UITag::BattleNormal);
    if (!HasShotgunWaves(CurrentLevel())) return;
    // The wave is set first, so that the wave panel opens on wave 0.
    SetWave(0);
    OpenPanel(UITag::FrisbeeUIChild);
  } else if (constraintType == ConstraintType::Count && gameType == Global::GameType::Animal) {
    LevelItemEffect::EffectPlay(Tables().GetLevelItemByID(kBatteryItem), true);
    OpenPanel(UITag::AnimalMainBattle);
    OpenPanel(UITag::FrisbeeUI);
  }
}

void BattleDataSource::CloseBattleUI() {
  const auto root = Ludra::UIBaseController::Instance();
  if (!root) return;
  // A battle opens only some of these, and which ones is not remembered. A tag that either
  // OpenBattleUI can open has to be listed here, or its panel stays after the battle.
  for (UITag tag :
       {UITag::BattleTimer, UITag::BattleNormal, UITag::AnimalMainBattle, UITag::FrisbeeUI, UITag::FrisbeeUIChild}) {
    root->CloseController(tag);
  }
}

// Fills the shared queue and then starts it. For a RewardBuff draw and two level items, the order
// is the buff, the first item, the second item and then the LevelItemUIQueueOver message. Reset
// comes first so that no step of an earlier battle is played again.
void BattleDataSource::OpenBattleUIAnimation_Item_Buff(LotteryResults results) {
  ::MainMapShowController& steps = LevelItemEffect::stepController;
  steps.Reset();
  if (results == LotteryResults::RewardBuff) {
    const engine::Action<> apply(nullptr, [this] { StepEnd(); });
    steps.Add(std::make_shared<MainMapBase_SelfTriggering>(UIMessageContent::Roller_CurrencyRewardUI, apply));
  }
  for (int itemID : curPlayer->levelItemIDList) {
    LevelItemEffect::EffectPlayQueue(Tables().GetLevelItemByID(itemID),
                                     GlobalDataSource::Instance().HasLevelItemBuff(itemID));
  }
  // Set before Play, so that it is in place however few steps there are.
  steps.overCallback = {nullptr, [] { SendUIMessage(UIMessageContent::LevelItemUIQueueOver); }};
  steps.Play();
}

void BattleDataSource::StepEnd() {
  // Double gold gives a factor of 2, and every other item that reaches this step gives 3.
  const bool isDouble = RewardRandomInfo::GetRewardItemID(Global::currLevel()) == RewardRandomInfo::kDoubleGold;
  corvane::RollerAttributeData::Instance().currencyMagnification = isDouble ? 2 : 3;
  LevelItemEffect::stepController.Play();
}

void BattleDataSource::SwitchScene(std::string_view sceneName) {
  StaticObjectManager::safeReuse();
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::ShootEnd);
  // Tweens are stopped before the load begins, so that none goes on moving objects of the scene
  // being left.
  engine::Tween::CancelAll();
  Qel::Loader::ResLoaderMgr::Instance().LoadSceneAsync(sceneName, Qel::Loader::ResCacheMode::Prefab);
}

void BattleDataSource::SwitchWeapon(int weaponID) {
  useWeaponID = weaponID;
  corvane::Game::Instance().Start(StaticObjectManager::SwapWeapon(weaponID, false, false, nullptr));
}

void BattleDataSource::ReplenishBulletAction() {
  // The count is of bullets used, so lowering it gives bullets back: with 10 of 10 used and a
  // returnOfBullet of 5, 5 are used and 5 remain.
  SetCurArrow(CurArrow() - Global::returnOfBullet);
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_FAILURE_BULLETS, corvane::RewardedAdType::REVIVE);
  if (const auto root = Ludra::UIBaseController::Instance()) root->CloseController(UITag::ReplenishBullet);
  // Runs once the bullets are back and the panel is closed, so the new round starts with both
  // done.
  newRoundStart();
}

Qel::Data::PlayerProxy& BattleDataSource::PlayerProxy() const { return Qel::Data::PlayerProxy::Instance(); }

int BattleDataSource::CurrentScore() const { return curPlayer->CurScore(); }

void BattleDataSource::SetCurrentScore(int score) { curPlayer->SetCurScore(score); }

int BattleDataSource::CurArrow() const { return curPlayer->CurArrow(); }

void BattleDataSource::SetCurArrow(int used) { curPlayer->SetCurArrow(used); }

// With 2147483647 bullets and -3 used, the difference is 2147483650. The 64-bit subtraction can
// hold it, and the cap brings it back to 2147483647 before the cast.
int BattleDataSource::RemainingBulletCount() const {
  // An unlimited battle has the largest int, and bullets given back can take the used count below zero.
  const int64_t remaining = int64_t{curPlayer->initedArrowCnt} - CurArrow();
  return static_cast<int>(std::min<int64_t>(remaining, std::numeric_limits<int>::max()));
}

std::vector<int> BattleDataSource::StarScoreArray() const {
  const auto* challenge = Tables().GetChallengeDataByID(PlayerProxy().param.choosenFieldID);
  // A field without a challenge row gives an empty list, so callers must check the size before
  // they index a star.
  return challenge ? challenge->Condition : std::vector<int>();
}

std::vector<std::shared_ptr<KillConditionData>> BattleDataSource::KillConditions() const {
  return ConditionManager::Instance().GetKillConditions();
}

void BattleDataSource::GetKillCount(int& currentCount, int& needKillTotalCount) const {
  // Both are cleared first, so a level without kill conditions gives 0 of 0. Conditions at 2 of 5
  // and 1 of 3 add up to 3 of 8.
  currentCount = needKillTotalCount = 0;
  for (const auto& condition : KillConditions()) {
    currentCount += condition->currentNumber;
    needKillTotalCount += condition->number;
  }
}

TimerStruct BattleDataSource::LevelTimer() const { return ConditionManager::Instance().Timer(); }

TimerStruct BattleDataSource::AlertTimer() const { return ConditionManager::Instance().AlertTimer(); }

std::string BattleDataSource::GetFailReasonToString() const {
  constexpr int kFailReasonTexts = 100300;
  // The text id is the base plus the numeric value of the reason, so value 2 reads text 100302.
  // Reordering FailReason would shift the texts.
  return failReason == FailReason::None ? "" : Global::GetLanguage(kFailReasonTexts + static_cast<int>(failReason));
}

BattleDataSource::SpritePair BattleDataSource::GetBulletSpriteGroup() const {
  using enum Global::WeaponType;
  GlobalDataSource& global = GlobalDataSource::Instance();
  const auto sprite = [&](std::string_view name) { return global.BattleAtlas()->GetSprite(name); };
  // The type comes from GlobalDataSource and not from useWeaponID, so a swap recorded there does
  // not by itself change the pictures.
  switch (global.WeaponType()) {
    case Riflt:
    case Sniper:
    case Riflt_Range:
    case Bow:
    case Crossbow: return {sprite("BattleBullet"), sprite("CommonBulletIcon02_ui")};
    case Shotgun:
    // Shotguns use one picture for both, so a spent shell must be told apart by other means than
    // the sprite.
    case Shotgun_Range: return {sprite("BattleBulletShotGun"), sprite("BattleBulletShotGun")};
    // Other weapon types give two empty assets, which a caller has to expect.
    default: return {};
  }
}

BattleDataSource::SpritePair BattleDataSource::CrownSpriteArray() const {
  const auto atlas = GlobalDataSource::Instance().CommonlyAtlas();
  return {atlas->GetSprite("BattleIconCrownGray_UI"), atlas->GetSprite("CommonYellowCrown_ui")};
}

void BattleDataSource::SetCurrentBattleTime(float secondsLeft) {
  // Stored before the messages go out, because the panels read it back when they receive them.
  currentBattleTime = secondsLeft;
  SendUIMessage(UIMessageContent::UpdateBattleTimer);
  // Sent on every call at or below zero, not just on the first.
  if (secondsLeft <= 0) SendUIMessage(UIMessageContent::OpenEndTimerAnimation);
}

MainMapShowController& BattleDataSource::MainMapShowController() {
  // Created on first use. The leading colons are needed because this method hides the class of the
  // same name.
  if (!mainMapShowController) mainMapShowController = std::make_shared<::MainMapShowController>();
  return *mainMapShowController;
}
