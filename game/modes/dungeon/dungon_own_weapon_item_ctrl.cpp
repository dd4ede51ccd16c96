/*
 * Shows one carried gun with its remaining dungeon bullets and refills it after a watched advert.
 * InitData fills the item; the advert icon then appears when no bullets are left, and that icon is
 * also what lets a press through. A watched advert resets the saved count at once, while the
 * number on screen climbs to ten by a routine.
 */
#include "game/modes/dungeon/dungon_own_weapon_item_ctrl.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/dungeon/dungon_pictures.h"
#include "game/rewards/item_tips/ui_get_tips.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/animation/waiting_spin.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(DungonOwnWeaponItemCtrl, OnPressBtn);

namespace {

constexpr float kAdvertPatience = 3;
constexpr float kFirstPause = 0.005f;

std::string_view GradeName(GlobalTypes::WeaponGrade grade) {
  constexpr std::string_view kNames[] = {"C", "B", "A", "S", "SS", "SSS"};
  // Grade 3 gives "S"; a value outside the list gives an empty name instead of reading past the
  // array.
  const int i = static_cast<int>(grade);
  return i >= 0 && i < std::ssize(kNames) ? kNames[i] : "";
}

}  // namespace

void DungonOwnWeaponItemCtrl::OnCreate() {
  bgBtn->clicked.Add(this, [this] { OnPressBtn(); });
  BtnLoading->SetActive(false);
  adSprite->SetActive(false);
}

void DungonOwnWeaponItemCtrl::OnDestroy() {
  AdCor.Cancel();
  spin.Cancel();
}

void DungonOwnWeaponItemCtrl::InitData(int weaponID) {
  mWeaponID = weaponID;
  const auto* weapon = Tables().GetWeaponByid(weaponID);
  if (!weapon) return;
  SetWeaponLevel(GlobalTypes::WeaponGrade{weapon->grade});
  SetWeaponIcon();
  // Type 0 gets the sniper bullet, and any other type the shotgun one.
  bulletSniper->SetActive(weapon->weaponType == 0);
  bulletShootgun->SetActive(weapon->weaponType != 0);
  weaponName->text = Translated(weapon->name);
  bullets = DungonManager::BulletsLeft(weaponID);
  ShowBullets();
}

void DungonOwnWeaponItemCtrl::ShowBullets() {
  bulletCount->text = bullets > 0 ? std::to_string(bullets) : engine::Format("<color=#FF0000>{0}</color>", 0);
  // A pending request keeps the icon hidden, so the item can't ask for a second advert meanwhile.
  adSprite->SetActive(bullets <= 0 && !AdCor.IsPending());
}

void DungonOwnWeaponItemCtrl::SetWeaponLevel(GlobalTypes::WeaponGrade weaponGrade) {
  const auto sprite = dungon::PictureOf(engine::Format("{0}/{1}", "Weapon/WeaponLevel", GradeName(weaponGrade)));
  weaponLevel->sprite = sprite;
  // A grade without a picture hides the image rather than showing an empty one.
  weaponLevel->Object().SetActive(static_cast<bool>(sprite));
  if (sprite) weaponLevel->SetNativeSize();
}

void DungonOwnWeaponItemCtrl::SetWeaponIcon() {
  if (!weaponIcon) return;
  weaponIcon->sprite = dungon::WeaponIcon(mWeaponID);
}

void DungonOwnWeaponItemCtrl::ResetBullets() {
  BtnLoading->SetActive(false);
  // bullets is still 0 when the count starts, so the icon is hidden here directly, which also
  // makes OnPressBtn ignore presses.
  adSprite->SetActive(false);
  // Two counts running together would both raise bullets, so the earlier one stops first.
  counting.Stop();
  counting = Start(CountUp());
}

engine::Routine DungonOwnWeaponItemCtrl::CountUp() {
  float pause = 0;
  for (int step = 1; bullets < DungonManager::DungonBulletPerGun; ++step) {
    // The pauses grow by 0.005, 0.010, 0.015 and so on, giving waits of 0.005, 0.015 and 0.030
    // seconds. The tenth is 0.275, and a count from 0 to 10 takes about 1.1 seconds.
    pause += kFirstPause * static_cast<float>(step);
    co_await engine::Seconds(pause);
    ++bullets;
    bulletCount->text = std::to_string(bullets);
  }
}

void DungonOwnWeaponItemCtrl::ShowWaiting(bool waiting) {
  spin.Cancel();
  BtnLoading->SetActive(waiting);
  adSprite->SetActive(!waiting && bullets <= 0);
  if (waiting) spin = SpinWhileWaiting(BtnLoading);
}

void DungonOwnWeaponItemCtrl::OnPressBtn() {
  if (BtnLoading->IsActive() || !adSprite->IsActive()) return;
  ShowWaiting(true);
  AdCor.Start(this, kAdvertPatience, [this](bool watched) {
    // A late answer for an item that the gun list has let go of changes nothing.
    if (!IsAlive()) return;
    ShowWaiting(false);
    if (!watched) return DungonBulletsPanel::ShowNoAdvertTip();
    OnAdPlayComplete();
    corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_DUNGEON_BULLET,
                                   corvane::RewardedAdType::DungeonBullet);
  });
}

void DungonOwnWeaponItemCtrl::OnAdPlayComplete() {
  // The save holds bullets spent, so 0 means a full gun.
  corvane::Player::Instance().SetDungonBullet(mWeaponID, 0);
  ResetBullets();
  OnComplete();
  // A zero endPos stands for no target, and the bullets don't fly then.
  if (endPos != engine::Vec3(0)) UIGetTips::FlyBullets(DungonManager::DungonBulletPerGun, endPos);
}
