/*
 * Fills a row of the weapon switcher and handles a tap on it. Binding a row looks its weapon up in
 * the shared list of offered weapons, then works out the bullets: in a dungeon from a count of
 * spent ones, elsewhere from the save plus what time has restored. After that the per-frame
 * countdown adds bullets one by one. A tap on an empty weapon opens a refill panel, whose
 * completion leads into the same switch as a tap on a loaded one. The switch marks the weapon as
 * current at once and takes that back if the swap reports failure.
 */
#include "game/progression/weapons/dynamic_weapon_item.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/progression/weapons/weapon_sys_battle.h"
#include "game/progression/weapons/weapon_systerm_enter.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/popups/buy_bullets_panel.h"

using corvane::Player;

namespace {

constexpr int kMinute = 60;

bool InDungeon() { return DungonManager::Instance().IsDungon; }

// restoreSpeed is in bullets per minute, so a speed of 2 means 30 seconds a bullet. It must not be
// zero; callers test for that first.
float SecondsPerBullet(const corvane::WeaponDefine& weapon) { return kMinute / weapon.restoreSpeed; }

void MakeCurrent(int weaponId) {
  if (InDungeon()) return Player::Instance().SetDungonUsedWeapon(WeaponSystermEnter::weapon_Type, weaponId);
  if (weaponId > 0) Player::Instance().SetWeaponInUse(weaponId);
}

// The old mark is hidden before the new one is shown, so passing the mark that is already current
// leaves it visible.
void MoveMarkTo(engine::Ref<engine::Image> mark) {
  if (const auto shown = std::exchange(WeaponSysBattle::selectedImg, mark)) shown->Object().SetActive(false);
  if (mark) mark->Object().SetActive(true);
}

/// Sees to it that the lobby gives the player's own weapon back.
void RememberOwnWeapon(int taken, int previous) {
  // A weapon already remembered is kept, so going from one lent weapon to another does not replace
  // the player's own.
  if (!RewardRandomInfo::IsTrailWeapon(taken) || UIManager::CurrUseWeapon() != 0) return;
  UIManager::SetCurrUseWeapon(previous);
  RewardRandomInfo::Reset(WeaponSysBattle::level);
}

}  // namespace

ENGINE_REGISTER(DynamicWeaponItem, OnBtnClick);

void DynamicWeaponItem::ConfigureCellData() {
  if (dataObject.has_value()) onUpdateItem(DataIndex());
}

void DynamicWeaponItem::onUpdateItem(int index) {
  // Cleared before the lookup because OnCountDown runs every frame and reads mWeapon when the flag
  // is set; a row whose weapon is not found must not count.
  IsCountDown = false;
  remainingBullets = 0;
  // The list is shared and is sorted in place, so an index means the same weapon to all rows. An
  // index past its end throws.
  std::ranges::sort(WeaponSystermEnter::owendWeaponList);
  weaponId = WeaponSystermEnter::owendWeaponList.at(index);
  mWeapon = Tables().GetWeaponByid(weaponId);
  selectedImg->Object().SetActive(false);
  if (!mWeapon) return;
  if (IsInUse()) MoveMarkTo(selectedImg);
  weaponName->text = Translated(mWeapon->name);
  weaponIcon->sprite = WeaponDiagram(weaponId);
  SetWeaponLevel();
  InitBulletsData();
}

bool DynamicWeaponItem::IsInUse() const {
  return InDungeon() ? IsDungonUsedWeapon() : Player::Instance().IsWeaponInUse(weaponId);
}

bool DynamicWeaponItem::IsDungonUsedWeapon() const {
  return mWeapon && Player::Instance().GetDungonUsedWeapon(GlobalTypes::WeaponType{mWeapon->weaponType}) == weaponId;
}

void DynamicWeaponItem::SetWeaponLevel() {
  weaponLevel->sprite = GradeBadge(*mWeapon);
  weaponLevel->SetEnabled(static_cast<bool>(weaponLevel->sprite));
  if (weaponLevel->sprite) weaponLevel->SetNativeSize();
}

void DynamicWeaponItem::InitBulletsData() {
  Player& save = Player::Instance();
  if (InDungeon()) {
    constexpr int kFull = DungonManager::kBulletsPerWeapon;
    // The dungeon save holds bullets spent, not bullets left: a stored 0 is a full weapon. The
    // clamp keeps the result between empty and full.
    remainingBullets = std::clamp(kFull - save.GetDungonBullet(weaponId), 0, kFull);
  } else {
    const bool refills = mWeapon->restoreSpeed > 0;
    // Time away is credited before the count is read, so the row starts from the updated number.
    if (refills && !save.IsFullBullets(weaponId)) CreditTimeAway();
    remainingBullets = save.GetWeaponBulletCount(weaponId);
    IsCountDown = refills && remainingBullets < mWeapon->bulletLimit;
  }
  ShowBullets();
  OnCountDown();
}

void DynamicWeaponItem::CreditTimeAway() {
  Player& save = Player::Instance();
  const int now = corvane::Utils::timestamp();
  const double away = now - save.GetRestoreTimestamp(weaponId);
  const double interval = SecondsPerBullet(*mWeapon);
  // The limit is applied before the cast, so a very long absence cannot overflow the int.
  const int earned = static_cast<int>(std::min<double>(away / interval, mWeapon->bulletLimit));
  // With less than one interval gone the timestamp stays as it was, and the time waited so far
  // still counts.
  if (earned <= 0) return;
  // The unused part of an interval is carried over by dating the restore back. With 30 seconds a
  // bullet and 100 seconds away, 3 bullets are earned and the stamp is now - 10, leaving 20
  // seconds to the next.
  StoreBullets(save.GetWeaponBulletCount(weaponId) + earned, now - static_cast<int>(std::fmod(away, interval)));
}

void DynamicWeaponItem::OnCountDown() {
  if (!IsCountDown) return;
  const int now = corvane::Utils::timestamp();
  // Stamp plus interval minus now: stamped at 1000 with a 30 second interval, the time 1010 leaves
  // 20 and shows 00:20.
  const int left =
      Player::Instance().GetRestoreTimestamp(weaponId) - now + static_cast<int>(SecondsPerBullet(*mWeapon));
  if (left > 0) {
    countDownText->text = fmt::format("{:02}:{:02}", left / kMinute % kMinute, left % kMinute);
    return;
  }
  // The new stamp starts the next interval, and the count stops once the limit is reached.
  StoreBullets(++remainingBullets, now);
  IsCountDown = remainingBullets < mWeapon->bulletLimit;
  ShowBullets();
}

void DynamicWeaponItem::StoreBullets(int count, int timestamp) {
  Player::Instance().SetWeaponBulletCount(weaponId, count);
  Player::Instance().OnBulletsRestore(weaponId, timestamp);
}

void DynamicWeaponItem::ShowBullets() {
  // With bullets left the count stays visible, though the countdown goes on behind it.
  const bool waits = IsCountDown && remainingBullets == 0;
  bulletCounts->text = std::to_string(remainingBullets);
  bulletCounts->Object().Parent()->SetActive(!waits);
  countDownText->Object().Parent()->SetActive(waits);
}

void DynamicWeaponItem::OnBtnClick() {
  if (!mWeapon) return;
  // Tested before IsInUse, so that the weapon in hand can be refilled too.
  if (remainingBullets <= 0) return InDungeon() ? DungonPopUpBuyBulletsPanel() : PopUpBuyBulletsPanel();
  if (!IsInUse()) OnComplete();
}

void DynamicWeaponItem::OnComplete() {
  // Read before MakeCurrent, which would otherwise make this the new weapon and leave nothing to
  // go back to.
  const int previous = WeaponSystermEnter::WeaponInUse(WeaponSystermEnter::weapon_Type);
  // The id and the old mark are captured by value, since the row may show another weapon and the
  // shared mark has moved by the time the swap ends.
  const auto finish = [this, taken = weaponId, previous, previousMark = WeaponSysBattle::selectedImg](bool swapped) {
    mask->Object().SetActive(false);
    if (swapped) return RememberOwnWeapon(taken, previous);
    MakeCurrent(previous);
    MoveMarkTo(previousMark);
  };
  MakeCurrent(weaponId);
  MoveMarkTo(selectedImg);
  mask->Object().SetActive(true);
  Qel::Sound::SoundManager::Instance().Play("SE_READY");
  Start(StaticObjectManager::SwapWeapon(weaponId, false, false, {this, finish}));
}

void DynamicWeaponItem::PopUpBuyBulletsPanel() {
  const auto panel = engine::Spawn("UnPack/BuyBulletsPanel")->Get<BuyBulletsPanel>();
  panel->OnInit(*mWeapon);
  panel->endPos = endTrans->Position();
  panel->OnComplete = SwitchAfterRefill();
}

void DynamicWeaponItem::DungonPopUpBuyBulletsPanel() {
  const auto panel = engine::Spawn("Prefabs/UI/DungonBulletsPanel")->Get<DungonBulletsPanel>();
  panel->OnInitGetByAD(0, weaponId);
  panel->endPos = endTrans->Position();
  panel->OnComplete = SwitchAfterRefill();
}

engine::Action<> DynamicWeaponItem::SwitchAfterRefill() {
  // The bullets are the player's either way; only a row that still shows that weapon takes it up.
  return {this, [self = engine::Ref<DynamicWeaponItem>(this), refilled = weaponId] {
            if (!self || self->weaponId != refilled) return;
            // Reads the refilled count back from the save before the weapon is taken up.
            self->InitBulletsData();
            self->OnComplete();
          }};
}
