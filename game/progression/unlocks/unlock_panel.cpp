/*
 * Presents unlocked weapons, either one with an offer to buy and equip it or a list of several,
 * and can hand a currency reward to the countdown settlement instead. Showing a weapon that the
 * player lacks already puts it in stock, whatever is pressed next. The mark in the preferences
 * tells whether it was merely shown or bought. For a single weapon that mark waits for the
 * player's answer, while in the list it is set as the rows are filled.
 */
#include "game/progression/unlocks/unlock_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/settlement/countdown_settlement.h"
#include "game/progression/unlocks/unlock_host.h"
#include "game/progression/unlocks/unlock_panel_3d.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/ui/kit/language_label.h"

using corvane::Player;

namespace {

constexpr std::string_view kOpenSound = "UI_TURN_OUT";
constexpr int kBoughtMark = 1, kShownMark = -1;
constexpr float kPopSeconds = 0.3f;
constexpr float kLightTurnSeconds = 5;

// The grade is the index: 0 gives C and 3 gives S. A grade outside 0 to 5 gives an empty name.
std::string_view GradeLetter(int grade) {
  constexpr std::string_view kLetters[] = {"C", "B", "A", "S", "SS", "SSS"};
  return grade >= 0 && grade < std::ssize(kLetters) ? kLetters[grade] : "";
}

}  // namespace

ENGINE_REGISTER(UnlockItem);
ENGINE_REGISTER(UnlockPanel, GoPurchaseAndEquip, OnClick, GoShop);

void UnlockItem::SetWeaponInfo(const corvane::WeaponDefine& weapon, UnlockPanel& panel) {
  if (const auto picture = panel.LoadWeaponShowImg(weapon)) {
    gun->sprite = picture;
    gun->SetNativeSize();
  }
  weaponName->text = Translated(weapon.name);
  SetWeaponLevel(weapon.grade);
  // Writes to the preferences and the save, so filling a row is more than display.
  PresentAsUnlocked(weapon);
}

void UnlockItem::SetWeaponLevel(int grade) {
  weaponLevel->sprite = UnlockPanel::SetWeaponLevel(grade);
  weaponLevel->SetNativeSize();
}

void UnlockPanel::OnFirstFrame() {
  btnPurchase->clicked.Add(this, [this] { GoPurchaseAndEquip(); });
  btnClose->clicked.Add(this, [this] { OnClick(); });
  // These two close without setting a mark; the list's weapons got theirs when their rows were
  // filled.
  btnBatch->clicked.Add(this, [this] { Object().Destroy(); });
  btn_close->clicked.Add(this, [this] { Object().Destroy(); });
}

void UnlockPanel::OnShow(const corvane::WeaponDefine& weapon, std::string displayName) {
  // An owned weapon stays owned, and is not offered again.
  if (!Player::Instance().IsWeaponOwn(weapon.id)) Player::Instance().SetWeaponInStock(weapon.id);
  // Only the address is kept, so the row must outlive the panel.
  curWeapon = &weapon;
  currUnlockWeaponID = weapon.id;
  price->text = std::to_string(weapon.price);
  weaponLv->sprite = SetWeaponLevel(weapon.grade);
  weaponLv->SetNativeSize();
  // One of the two buttons shows, never both: buying for a weapon that is affordable and not yet
  // owned, closing otherwise.
  const bool offered = CanPurChase(weapon);
  btnPurchase->Object().SetActive(offered);
  btnClose->Object().SetActive(!offered);
  gun->sprite = LoadWeaponShowImg(weapon);
  gun->SetNativeSize();
  gunName->text = std::move(displayName);
}

bool UnlockPanel::CanPurChase(const corvane::WeaponDefine& weapon) {
  // A balance equal to the price is enough: 500 dollars buy a weapon that costs 500.
  return !Player::Instance().IsWeaponOwn(weapon.id) && Player::Instance().Dollars() >= weapon.price;
}

engine::Asset<engine::Sprite> UnlockPanel::LoadWeaponShowImg(const corvane::WeaponDefine& weapon) const {
  return WeaponDiagram(weapon.id);
}

engine::Asset<engine::Sprite> UnlockPanel::SetWeaponLevel(int grade) {
  return LoadSprite(GradeLetter(grade), "Weapon/WeaponLevel/");
}

void UnlockPanel::GoPurchaseAndEquip() {
  // Checked again at the press, since the balance or the ownership may have changed after OnShow.
  // A refused purchase ends like the close button, with the weapon marked as shown.
  if (!curWeapon || !CanPurChase(*curWeapon)) return OnClick();
  Player& player = Player::Instance();
  player.SetDollars(player.Dollars() - curWeapon->price, "purchase equip");
  MarkUnlocked(*curWeapon, kBoughtMark);
  // Comes after the charge, so that the host reads the reduced balance.
  if (UnlockHost* host = HostOf(winOrLose)) host->SetCurrency();
  player.SetWeaponOwn(curWeapon->id);
  player.SetWeaponInUse(curWeapon->id);
  Object().Destroy();
}

void UnlockPanel::OnClick() {
  if (curWeapon) MarkUnlocked(*curWeapon, kShownMark);
  Object().Destroy();
}

void UnlockPanel::BatchActive(const std::vector<int>& weaponIds) {
  const auto row = Qel::Loader::ResLoaderMgr::Instance().Load(kRow);
  for (const int id : weaponIds) {
    const auto* weapon = Tables().GetWeaponByid(id);
    // An id that the tables do not know gets no row, and the list goes on with the next.
    if (!weapon) continue;
    row->Instantiate(content)->Get<UnlockItem>()->SetWeaponInfo(*weapon, *this);
  }
}

void UnlockPanel::PopupAni(bool isBatch) {
  mTrans = isBatch ? go_Batch : go_Single;
  Qel::Sound::SoundManager::Instance().Play(kOpenSound);
  engine::Tween::Scale(mTrans, 1, kPopSeconds).Then(this, [this, isBatch] {
    // The list's scroll area appears only once its frame has grown. The single panel gets a light
    // that turns without end, 72 degrees a second.
    if (isBatch) return scroll->SetActive(true);
    engine::Tween::Spin(&lightBG->Object(), engine::kForward, 360, kLightTurnSeconds).Loop();
  });
}

void UnlockPanel::RewardCurrency(int dollars, int diamonds) {
  go_Currency->SetActive(true);
  Qel::Sound::SoundManager::Instance().Play(kOpenSound);
  // Set before the amounts are handed over; the settlement's entrance starts last, when the box
  // has made way for it.
  countDownSettle->isWinPanel = true;
  countDownSettle->OnSettleRewardCurrency(dollars, diamonds, this);
  box->SetActive(false);
  countDownSettle->PalyEnterAni();
}

void UnlockPanel::GoShop() {
  // Only readies the shop's template; what shows it is up to the button's other handlers.
  Qel::Loader::ResLoaderMgr::Instance().LoadAsync(
      "Unpack/ShopPanel", this, [](const engine::ObjectTemplate&) {},
      Qel::Loader::ResCacheMode::Prefab | Qel::Loader::ResCacheMode::No_Cache);
}
