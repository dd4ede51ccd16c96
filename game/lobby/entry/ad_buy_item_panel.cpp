/*
 * Sells one unit of a level item for a rewarded advert or for diamonds. ShowADItem sets the item
 * on offer, and both ways of paying end in AdSuccess, which adds the item, announces it and closes
 * the panel. The item's ID doubles as the open state, since closing sets it back to 0.
 */
#include "game/lobby/entry/ad_buy_item_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/items/level_item_manager.h"
#include "game/core/global.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/game_predata.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/toasts/alert_tips.h"

namespace {

constexpr int kTitleText = 160012;
constexpr int kAdvertButtonText = 70004;
constexpr int kTooFewDiamondsText = 170002;

int DiamondPrice() { return GamePredata::Instance().giveLevelItemCostDiamond; }

}  // namespace

ENGINE_REGISTER(AdBuyItemPanel, PlayAD, DiamondBuy, CloseAD);

void AdBuyItemPanel::OnCreate() {
  Item->text = Global::GetLanguage(kTitleText);
  Tip->text = Global::GetLanguage(kAdvertButtonText);
  buyBtnText->text = std::to_string(DiamondPrice());
  // Without the diamond offer its button is hidden, and the advert button moves to x = 0, keeping
  // its height.
  if (corvane::ContrastTest::isOpenDiamondBuy()) return;
  buyBtn->SetActive(false);
  playAdBtn->SetLocalPosition(playAdBtn->LocalPosition() * engine::Vec3(0, 1, 1));
}

void AdBuyItemPanel::ShowADItem(int itemID, engine::Asset<engine::Sprite> sp, engine::Ref<engine::ClipPlayer> anim,
                                int count) {
  mItemID = itemID;
  mMainAnim = std::move(anim);
  itemicon->sprite = std::move(sp);
  itemiconText->text = std::to_string(count);
  descript->text = Global::GetLanguage(LevelItemManager::Instance().GetLevelItemsByID(itemID).itemDesc);
}

void AdBuyItemPanel::PlayAD() {
  if (mItemID == 0) return;
  // The ID is captured by value because CloseAD may set mItemID to 0 before the advert ends.
  GlobalDataSource::Instance().LoadAndShowRewardedAd(
      {this, [this, itemID = mItemID] {
         corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_USEITEM, corvane::RewardedAdType::LevelItem);
         AdSuccess(itemID);
       }});
}

void AdBuyItemPanel::DiamondBuy() {
  corvane::Player& player = corvane::Player::Instance();
  // A balance equal to the price is enough, and can bring the diamonds down to exactly 0.
  if (player.Diamonds() < DiamondPrice()) return AlertTips::ShowTips(Global::GetLanguage(kTooFewDiamondsText));
  player.SetDiamonds(player.Diamonds() - DiamondPrice());
  engine::Bus::Broadcast("SetDiamondNumber", player.Diamonds());
  AdSuccess(mItemID);
}

void AdBuyItemPanel::AdSuccess(int itemID) {
  // The item is added before the broadcast because the cells that listen read their count from the
  // player again.
  corvane::Player::Instance().AddLevelItem(itemID, 1);
  engine::Bus::Broadcast("ADSelectItem", itemID);
  // The reward is given even if the panel has gone by then; only the closing needs it alive.
  if (IsAlive()) CloseAD();
}

void AdBuyItemPanel::CloseAD() {
  mItemID = 0;
  Object().SetActive(false);
  mMainAnim->Play("EnterLevelAni_1");
  GlobalDataSource::Instance().CancelRewardedAdState();
}
