/*
 * Sells the bullets that a weapon is short of. OnInit has to come first: it fixes the count and
 * price that the texts show and that OnClickBuy later uses. A purchase takes the dollars, fills
 * the weapon to its limit and reports through OnComplete, while closing reports through OnGiveup.
 */
#include "game/ui/popups/buy_bullets_panel.h"

#include "engine/base/format.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/tables/weapon_rows.h"
#include "game/rewards/item_tips/ui_get_tips.h"
#include "game/ui/kit/language_label.h"

using Qel::Sound::SoundManager;

ENGINE_REGISTER(BuyBulletsPanel, OnClickBuy, OnClickClose);

void BuyBulletsPanel::OnFirstFrame() { SoundManager::Instance().Play("UI_TURN_OUT"); }

void BuyBulletsPanel::OnInit(const corvane::WeaponDefine& weapon) {
  constexpr int kPriceOfAFullRefill = 1000;
  curWeapon = &weapon;
  const int held = corvane::Player::Instance().GetWeaponBulletCount(weapon.id);
  addCount = weapon.bulletLimit - held;
  // The inner division drops its remainder: with a limit of 30 and 12 held, 18 bullets cost 18 *
  // 33 = 594, and all 30 cost 990. The max keeps a limit of 0 from dividing by zero.
  price = addCount * (kPriceOfAFullRefill / std::max(weapon.bulletLimit, 1));
  // A speed of 20 gives 3 seconds; zero or less shows 0 instead of dividing by it.
  const int secondsPerBullet = weapon.restoreSpeed > 0 ? engine::CeilToInt(60 / weapon.restoreSpeed) : 0;

  ammoCapacity->text = engine::Format("{0}/{1}", held, weapon.bulletLimit);
  bulletCountText->text = engine::Format("+{0}", addCount);
  priceText->text = engine::ToText(price);
  tipOfRestoreSpeed->text = engine::Format(Translated(" Get 1 free bullet every {0} seconds"), secondsPerBullet);
}

void BuyBulletsPanel::OnClickBuy() {
  corvane::Player& player = corvane::Player::Instance();
  if (!curWeapon || player.Dollars() < price) return;
  SoundManager::Instance().Play("gun_S686_close");
  player.SetDollars(player.Dollars() - price, "buy bullet");
  player.SetWeaponBulletCount(curWeapon->id, curWeapon->bulletLimit);
  player.OnBulletsRestore(curWeapon->id, corvane::Utils::timestamp());
  Object().Destroy();
  OnComplete();
  UIGetTips::FlyBullets(addCount, endPos);
}

void BuyBulletsPanel::OnClickClose() {
  SoundManager::Instance().Play("UI_BUTTON");
  OnGiveup();
  Object().Destroy();
}
