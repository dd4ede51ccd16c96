/*
 * One panel serves two offers, and the kind set on opening decides what its button does. For a
 * supply cell, a press finishes the cell through the manager, broadcasts the refreshes and closes.
 * For an advert, a press waits for the answer and then writes one gun's refill to the save. One of
 * the two OnInit methods must run first, as they set the kind and attach the button handlers.
 */
#include "game/modes/dungeon/dungon_bullets_panel.h"

#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/rewards/item_tips/ui_get_tips.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/animation/waiting_spin.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/alert_tips.h"

ENGINE_REGISTER(DungonBulletsPanel, OnClickBtn, OnClickClose);

using corvane::Player;

namespace {

constexpr int kHeading = 30002, kSupplyText = 30003, kAdvertText = 30007;

}  // namespace

void DungonBulletsPanel::ShowNoAdvertTip() {
  AlertTips::ShowTips(Global::isCnVersion ? "无法获取广告" : Translated("PLEASE TRY AGAIN LATER"));
}

void DungonBulletsPanel::Open(BulletPanleType kind, int cellIndex, int textId) {
  type = kind;
  addCount = kAddCount;
  mCellIndex = cellIndex;
  textTitle->text = Global::GetLanguage(kHeading);
  titleText->text = Global::GetLanguage(textId);
  icon_ad->SetActive(kind == BulletPanleType::BattleGetByAD);
  btnClose->clicked.Add(this, [this] { OnClickClose(); });
  btnGet->clicked.Add(this, [this] { OnClickBtn(); });
}

void DungonBulletsPanel::OnInitBySupply(int cellIndex, int rowNum) {
  mCellRowNum = rowNum;
  Open(BulletPanleType::RewardSupply, cellIndex, kSupplyText);
}

void DungonBulletsPanel::OnInitGetByAD(int cellIndex, int weaponId) {
  curUseWeapon = weaponId;
  Open(BulletPanleType::BattleGetByAD, cellIndex, kAdvertText);
}

void DungonBulletsPanel::ShowWaiting(bool waiting) {
  // Stops the previous spin first, so repeated calls never leave two running.
  spin.Cancel();
  BtnLoading->SetActive(waiting);
  if (mBtnImg) mBtnImg->SetActive(!waiting);
  if (waiting) spin = SpinWhileWaiting(BtnLoading);
}

void DungonBulletsPanel::OnClickBtn() {
  if (type == BulletPanleType::RewardSupply) {
    Qel::Sound::PlayClick();
    // Read before the cell is finished, so the message carries the stand id from before that
    // change.
    const int stand = Player::Instance().GetDungonStandInfoID();
    DungonManager::Instance().FinishBulletCell(mCellIndex);
    engine::Bus::Broadcast(DungonManager::kRefreshCellMessage, mCellIndex, stand);
    engine::Bus::Broadcast(DungonManager::kRefreshBulletsMessage);
    Object().Destroy();
    return;
  }
  // The loading object doubles as the flag for a pending advert, so further presses are ignored
  // until the answer.
  if (BtnLoading->IsActive()) return;
  ShowWaiting(true);
  AdCor.Start(this, kAdvertPatience, [this](bool watched) { OnAdvertAnswer(watched); });
}

void DungonBulletsPanel::OnAdvertAnswer(bool watched) {
  // The panel may have been closed while the advert played; then nothing is refilled.
  if (!IsAlive()) return;
  ShowWaiting(false);
  if (!watched) return ShowNoAdvertTip();
  // Destroys the panel's object, so only static logging follows it.
  OnAdPalyComplete();
  corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_DUNGEON_BULLET,
                                 corvane::RewardedAdType::DungeonBullet);
}

void DungonBulletsPanel::OnAdPalyComplete() {
  Player& save = Player::Instance();
  // A refilled gun is stored as 0, not as the number of bullets; addCount only feeds the flying
  // bullets.
  save.SetDungonBullet(curUseWeapon, 0);
  save.SetDungonAdCount(save.DungonAdCount() + 1);
  // OnComplete is handed to the flight, so with a zero endPos it is not called. Callers that need
  // it must set endPos beforehand.
  if (endPos != engine::Vec3(0)) UIGetTips::FlyBullets(addCount, endPos, OnComplete);
  Object().Destroy();
}

void DungonBulletsPanel::OnClickClose() {
  Qel::Sound::PlayClick();
  // Withdraws a pending request before the owner is told and the panel goes.
  AdCor.Cancel();
  spin.Cancel();
  // Called for both kinds of panel, not just when an advert is turned down.
  OnGiveup();
  Object().Destroy();
}
