/*
 * Runs the pre-level panel, from showing a level or stage to starting it. showEnterView keeps the
 * wrapper data and the worker, then fills the recommendation, the draw and the level items. The
 * draw and the adverts switch Play off and on, and the item cells report back through broadcasts.
 * Play collects the chosen items into the wrapper, then warns of a weak weapon, shows an advert or
 * enters directly, and OnEnterLevel finally passes the wrapper to the worker. Subclasses change
 * the steps by overriding the virtual methods.
 */
#include "game/lobby/entry/enter_view_panel_for_use_item.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/widgets/purchase_tip.h"
#include "game/lobby/entry/ad_buy_item_panel.h"
#include "game/lobby/entry/enter_level_select_item_cell_ctrl.h"
#include "game/lobby/entry/needs/level_enter_info_pop.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/rewards/draw/random_draw_manager.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"

using corvane::AdManager;
using corvane::ContrastTest;
using corvane::Player;
using engine::Bus;

namespace {

constexpr std::string_view kEnterClip = "EnterLevelAni_1";
constexpr std::string_view kLeaveClip = "EnterLeveLdisappearAni";
constexpr int kLevelText = 50001;
constexpr int kFirstAttributeText = 43100;
constexpr int kShortfallText = 60011;
constexpr int kTimedConstraint = 1;
constexpr int kItemTutorialLevel = 17;
constexpr int kItemTutorialGift = 2;
constexpr float kCellWidth = 100;
constexpr float kAdvertPatience = 5;

}  // namespace

ENGINE_REGISTER(EnterViewPanelForUseItem, OnClickEnter, CloseSelf, OnClickAd, OnClickShortfall);

void EnterViewPanelForUseItem::Verify() { mainAni->Require({kEnterClip, kLeaveClip}); }

void EnterViewPanelForUseItem::OnCreate() {
  adBuyItemPanel->Object().SetActive(false);
  Bus::ListenPermanently("VIEW_AD_FOR_ITEM", this, [this](int itemID, engine::Asset<engine::Sprite> sprite, int count) {
    OpenAdBuyItemPanel(itemID, std::move(sprite), count);
  });
  Bus::ListenPermanently("USEITEM_CLOSE_GUIDE", this, [this] { SelectItemCloseGuide(); });
  Bus::ListenPermanently("CLOSE_ROLL_ANIMATION", this, [this] { RandomAnimationComplete(); });
}

// Starts each panel with no draw made; AdSuccess sets the flag, and OnClickEnter then leaves out
// the interstitial.
void EnterViewPanelForUseItem::OnFirstFrame() { AdManager::instance->IsOpenRollerAD = false; }

void EnterViewPanelForUseItem::OnDestroy() {
  // The callbacks of both use this panel, so neither may run after it has gone.
  tweens.Cancel();
  adCor.Cancel();
}

void EnterViewPanelForUseItem::showEnterView(std::shared_ptr<StageWrapperData> wrapperData, StartWorker worker) {
  // Stored before anything is shown, because ShowLevel reads the wrapper through the member. Null
  // challenge data means a stage rather than a level.
  mWrapperData = std::move(wrapperData);
  mLoadWoker = std::move(worker);
  StageIcon->SetActive(!mWrapperData->challengeData);
  if (mWrapperData->challengeData) return ShowLevel(*mWrapperData->challengeData);
  ShowStage(*mWrapperData);
}

void EnterViewPanelForUseItem::ShowLevel(const corvane::ChallengeDataDefine& challenge) {
  mChallengeID = challenge.ID;
  // The reset goes before the lookup, so that the recommendation and the trial below work from the
  // draw's state after it.
  if (WithLevelItems()) RewardRandomInfo::Reset(mChallengeID);
  const int drawn = RewardRandomInfo::GetRewardItemID(mChallengeID);
  ShowRecommandInfo(mChallengeID, drawn);
  StageNum->text = TitleOf(mChallengeID);
  if (challenge.ConstraintType == kTimedConstraint && !WithLevelItems()) horizontalStripe->sprite = horizontalStripeRed;
  ShowWeaponType(*mWrapperData);
  // Sets isHasTrial, which EnterAniPlay reads, so the two can't change places.
  CheckTrialWeapon(mChallengeID, drawn);
  Player::Instance().SetShotgunRangeRatio(1);
  EnterAniPlay(mChallengeID);
  ShowUseItem(mChallengeID);
}

bool EnterViewPanelForUseItem::WithLevelItems() const { return ContrastTest::IsUseLevelItem(); }

std::string EnterViewPanelForUseItem::TitleOf(int levelID) const {
  return engine::Format(Global::GetLanguage(kLevelText, "LEVEL {0}"), levelID);
}

std::string EnterViewPanelForUseItem::RecommandText(int need, bool falls_short) const {
  return engine::Format(falls_short ? "<color=#ff0309>{0}</color>" : "<color=#16F317>{0}</color>", need);
}

void EnterViewPanelForUseItem::ShowStage(const StageWrapperData& stage) {
  ShowWeaponType(stage);
  CheckTrialWeapon_stage(stage.stageID);
  StageNum->text.clear();
  // A stage has no level number, so its insert index is what gets compared with getAwardLevel.
  EnterAniPlay(stage.stageInsertIndex);
}

void EnterViewPanelForUseItem::ShowRecommandInfo(int levelID, int rewardWeaponID) {
  if (MakesLevelCurrent()) Global::SetCurrLevel(levelID);
  // Hidden first, so that the early return below leaves the compact layout with no recommendation.
  recommandPanel->SetActive(false);
  ShowRecommandLayout(false);
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelID);
  if (!ContrastTest::IsWeaponLevelUp() || !level || level->AttributeTypeData.empty()) return;

  const int type = level->AttributeTypeData.front();
  const float recommended = level->AttributeValueData.at(0);
  // The fraction is dropped, so 120.7 is shown as 120, and a weapon with 120.2 passes. Reload is
  // compared with the full value instead.
  const int need = static_cast<int>(recommended);
  const int weapon = Player::Instance().GetWeaponInUse(GlobalTypes::WeaponType{level->fittedWeapon});
  const float have = corvane::WeaponAttributeData::Instance().GetWeaponAttributeValue(weapon, type);
  const bool lowerIsBetter = type == static_cast<int>(corvane::AttributeInfo::AttributeType::Reload);
  // A drawn weapon rules out the warning. Otherwise more is better, so 100 against a recommended
  // 120 falls short, except for reload, where 1.8 against 1.5 does.
  mDisplayEnterPop = rewardWeaponID <= 0 && (lowerIsBetter ? have > recommended : have < need);

  // The text is also kept in recommandContent for the warning popup. The attribute type is an
  // offset, so type 3 reads text 43103.
  recommandName->text = recommandContent = Global::GetLanguage(kFirstAttributeText + type);
  recommandVal->text = RecommandText(need, mDisplayEnterPop);
  m_stateImage->SetActive(!mDisplayEnterPop);
  m_stateNoImage->SetActive(mDisplayEnterPop);
  recommandPanel->SetActive(need > 0);
  ShowRecommandLayout(need > 0);
}

void EnterViewPanelForUseItem::CheckTrialWeapon(int challengeID, int rewardItemID) {
  // A drawn reward counts as a trial only where level items are off; with them on, the draw is
  // shown as still open.
  isHasTrial = rewardItemID != 0 && !WithLevelItems();
  if (!isHasTrial) return randomManager->SetExhibitionInfo(challengeID);
  randomManager->OnHaveBeenRewarded(RewardRandomInfo::GetRewardType(rewardItemID), rewardItemID);
}

// Swaps a starter rifle or shotgun for the best owned weapon of the kind the level needs. A player
// who already uses another weapon keeps it, and so does one who has drawn a weapon for this level.
void EnterViewPanelForUseItem::EquipBestWeapon(const StageWrapperData& record) {
  constexpr int kRifles = 0, kShotguns = 2, kStarterRifle = 1, kStarterShotgun = 23, kFewestBullets = 3;
  if (!record.challengeData) return;
  const int levelID = record.challengeData->ID;
  if (RewardRandomInfo::CheckReward(levelID) == LotteryResults::RewardWeapon) return;
  const auto* level = Tables().GetLevelByID(levelID);
  if (!level) return;
  const int kind = level->fittedWeapon;
  Player& player = Player::Instance();
  const int inUse = player.GetWeaponInUse(GlobalTypes::WeaponType{kind});
  if ((kind == kRifles && inUse != kStarterRifle) || (kind == kShotguns && inUse != kStarterShotgun)) return;
  std::vector<const corvane::WeaponDefine*> owned;
  for (const auto& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0 && weapon.weaponType == kind && player.IsWeaponOwn(weapon.id)) owned.push_back(&weapon);
  }
  // Highest orderNum first; equal ones keep their table order.
  std::ranges::stable_sort(owned, std::ranges::greater{}, &corvane::WeaponDefine::orderNum);
  for (const auto* weapon : owned) {
    // Takes the first weapon with at least 4 bullets. If the best has 3 and the next has 10, the
    // next is used; if none has enough, the starter stays.
    if (player.GetWeaponBulletCount(weapon->id) > kFewestBullets) return player.SetWeaponInUse(weapon->id);
  }
}

void EnterViewPanelForUseItem::CheckTrialWeapon_stage(int stageID) {
  const int drawn = RewardRandomInfo::GetRewardItemID_stage(stageID);
  isHasTrial = drawn != 0 && !WithLevelItems();
  if (!isHasTrial) return randomManager->SetExhibitionInfo_stage(stageID);
  randomManager->OnHaveBeenRewarded_stage(drawn);
}

// Below getAwardLevel the draw is locked and greyed. At that level Play stays hidden until the
// draw has finished, unless a trial weapon is already there. Above it, both buttons can be used
// from the start.
void EnterViewPanelForUseItem::EnterAniPlay(int level) {
  goUnlock->SetActive(level <= getAwardLevel);
  if (level < getAwardLevel) {
    // Still tappable, to shake the lock, but plainly not a spin yet.
    btnAD->Object().GetOrAdd<engine::GroupAlpha>()->grey = true;
    randomManager->PlayTipAni();
    mainAni->Play();
    return;
  }
  const bool isFirstDraw = level == getAwardLevel;
  btnPlay->Object().SetActive(!isFirstDraw || isHasTrial);
  btnAD->interactable = !isFirstDraw;
  RandomDrawManager::TurnLight(lightCircul);
  mainAni->Play(kEnterClip);
  if (!isHasTrial) randomManager->PlayEnterAni(level, getAwardLevel);
}

void EnterViewPanelForUseItem::ShowUseItem(int levelID) {
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelID);
  if (!WithLevelItems() || !itemUseList) return;
  itemUseList->SetActive(true);
  if (!level || level->requireItems.empty()) return;

  const std::vector<int>& items = level->requireItems;
  // The tutorial needs both the level itself and a best level below it, so replaying level 17
  // later doesn't bring it back.
  const bool teaches =
      levelID == kItemTutorialLevel && Qel::Data::PlayerProxy::Instance().maxlevel() < kItemTutorialLevel;
  // The gift has to come before the cells are made, since InitData reads the stock and would show
  // the item as not owned. A player who already has some gets nothing.
  if (teaches && Player::Instance().GetLevelItemCountByID(items.front()) <= 0) {
    Player::Instance().AddLevelItem(items.front(), kItemTutorialGift);
  }
  for (const auto& placeholder : {prop01, prop02, prop03}) placeholder->SetActive(false);

  const auto icons = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon);
  const float gap = items.size() == 2 ? 50 : 30;
  // Centres the row on 0. Three items with a gap of 30 start at -(30 + 100) * 2 / 2 = -130 and sit
  // at -130, 0 and 130; two with a gap of 50 sit at -75 and 75.
  float x = GetStartPosX(static_cast<int>(items.size()), gap);
  for (const int item : items) {
    const auto cell = engine::Spawn("UnPack/ItemCell", itemUseList);
    // exchange places the cell at the current x and moves x on to the next cell in the same step.
    cell->SetLocalPosition({std::exchange(x, x + gap + kCellWidth), 0, 0});
    mItemCtrlList.emplace_back(cell->Get<EnterLevelSelectItemCellCtrl>())->InitData(item, *icons);
  }
  if (!teaches) return;
  mGuideHand = engine::Spawn("NEW_Prefabs/FingerGuide", itemUseList);
  // The hand points at the first item, which is the one given above.
  mGuideHand->SetLocalPosition(mItemCtrlList.front()->Object().LocalPosition());
}

float EnterViewPanelForUseItem::GetStartPosX(int max, float setp) { return -(setp + kCellWidth) * (max - 1) / 2; }

void EnterViewPanelForUseItem::OnClickShortfall() {
  Global::TipOfNoEnoughCoin()->TipsOfDIY(Global::GetLanguage(kShortfallText));
}

void EnterViewPanelForUseItem::OnClickAd() {
  const int level = mWrapperData->challengeData ? mChallengeID : mWrapperData->stageInsertIndex;
  // Below the level a tap just plays the lock's hint, and at it the draw is free. Only above it is
  // an advert needed.
  if (level < getAwardLevel) return randomManager->PlayTipAni();
  if (level == getAwardLevel) return AdSuccess();
  if (adCor.IsPending()) return;

  // Keeps the player from entering while the advert is pending. A failed advert turns Play on
  // again at once; a watched one leaves it off until the roll ends.
  btnPlay->interactable = false;
  SetAdvertLoading(true);
  adCor.Start(this, kAdvertPatience, [this](bool watched) {
    SetAdvertLoading(false);
    if (watched) {
      AdSuccess();
      corvane::KPTExt::LogRewardedAd("", corvane::RewardedAdType::Roller);
    } else {
      RandomAnimationComplete();
      Global::TipOfNoEnoughCoin()->TipsOfNoAd();
    }
  });
}

void EnterViewPanelForUseItem::SetAdvertLoading(bool isLoading) {
  loading->SetActive(isLoading);
  play->SetActive(!isLoading);
}

void EnterViewPanelForUseItem::AdSuccess() {
  // Set for the free draw too, so that one also spares the player the interstitial on entering.
  AdManager::instance->IsOpenRollerAD = true;
  btnAD->interactable = btnPlay->interactable = false;
  randomManager->PlayRandomAni();
  TaskManager::Instance().UpdateTaskPrograss(TaskConditionType::WatchRollerAD, 0);
}

// Runs on CLOSE_ROLL_ANIMATION and after a failed advert. It also shows the button, which
// EnterAniPlay may have hidden for the first draw.
void EnterViewPanelForUseItem::RandomAnimationComplete() {
  btnPlay->interactable = true;
  btnPlay->Object().SetActive(true);
}

void EnterViewPanelForUseItem::OpenAdBuyItemPanel(int itemID, engine::Asset<engine::Sprite> sp, int count) {
  adBuyItemPanel->Object().SetActive(true);
  // The buy panel gets this panel's animation so that it can play the entering clip when it
  // closes.
  adBuyItemPanel->ShowADItem(itemID, std::move(sp), mainAni, count);
}

void EnterViewPanelForUseItem::SelectItemCloseGuide() {
  if (mGuideHand) mGuideHand->SetActive(false);
}

void EnterViewPanelForUseItem::OnClickEnter() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  // The choice is read from the cells, so it is collected before the panel is destroyed and before
  // any path hands the wrapper on.
  CollectItems();
  Object().Destroy();
  // mDisplayEnterPop was worked out when the panel opened, so a weapon drawn since then has to be
  // looked up here to cancel the warning.
  const bool lent = WithLevelItems() && RewardRandomInfo::CheckReward(mChallengeID) == LotteryResults::RewardWeapon;
  if (mDisplayEnterPop && !lent) return WarnOfShortfall();
  if (AdManager::instance->IsOpenRollerAD) return NoPopEnterLevel();
  AdManager::instance->TryPlayInterstitialAd({this, [this] { NoPopEnterLevel(); }},
                                             corvane::InterstitialAdType::LEVEL_BEGIN);
}

void EnterViewPanelForUseItem::CollectItems() {
  if (!WithLevelItems()) return;
  std::vector<int>& chosen = mWrapperData->levelItemList;
  // Cleared because the wrapper may still hold an earlier choice.
  chosen.clear();
  for (const auto& cell : mItemCtrlList) {
    // An item required twice has two cells but goes into the list once.
    if (cell->IsChosen() && std::ranges::count(chosen, cell->GetItemID()) == 0) chosen.push_back(cell->GetItemID());
  }
}

void EnterViewPanelForUseItem::WarnOfShortfall() {
  const auto popup = engine::Spawn("Prefabs/WeaponUpdate/LeveLEnterInfo_Pop")->GetInChildren<LeveLEnterInfo_Pop>();
  // The popup gets the value with its colour tags, so the shortfall looks the same there as on the
  // panel.
  popup->SetAttributeData({{recommandVal->text, recommandContent}}, mChallengeID, mLoadWoker);
  // OnEnterLevel is virtual, so confirming the popup runs the subclass's version where there is
  // one.
  popup->enterEvent = {this, [this] { OnEnterLevel(); }};
}

void EnterViewPanelForUseItem::NoPopEnterLevel() {
  OnEnterLevel();
  Bus::Broadcast("UI_OPEN", corvane::UIEnum::Battle);
}

void EnterViewPanelForUseItem::OnEnterLevel() {
  // Stamina is asked for last, after warnings and adverts; on refusal neither the flag nor the
  // worker is touched.
  if (!PhysicalContrl::AdmitsOrOffersRefill()) return;
  GameView::IsOpenWindEnter = false;
  mLoadWoker(mWrapperData);
}

void EnterViewPanelForUseItem::CloseSelf() {
  // A pending tween means the panel is already leaving, so a second tap doesn't restart the clip.
  if (tweens) return;
  tweens = engine::Tween::Delay(this, mainAni->Play(kLeaveClip), [this] { Object().Destroy(); });
}
