/*
 * Shows newly unlocked weapons as 3D models in a carousel, with a bar that names the current
 * page's weapon and offers to buy it. The panel builds the carousel and the models and hands them
 * to the bar, which follows page changes and takes payment. BatchActive has to run before
 * PopupAni, because the bar's set-up needs the carousel and the ids. Models start hidden and
 * fixed, grow in after the bar's entrance, and can be turned only on the current page.
 */
#include "game/progression/unlocks/unlock_panel_3d.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/settlement/countdown_settlement.h"
#include "game/progression/unlocks/unlock_host.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/lists/carousels.h"
#include "game/ui/widgets/touch_help.h"

using corvane::Player;
using CurrencyType = GlobalTypes::CurrencyType;

namespace {

constexpr float kDimmedArrow = 0.3f;
constexpr float kGrowSeconds = 0.3f;
constexpr std::string_view kOpenSound = "UI_TURN_OUT";

// Stopping also puts the model back to one fixed rotation, so that it does not come back into view
// the way the player left it. A null model is ignored.
void LetTurn(const engine::Ref<engine::SceneObject>& model, bool canRotate) {
  if (!model) return;
  model->GetOrAdd<TouchHelp>()->canRotate = canRotate;
  if (!canRotate) model->SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

}  // namespace

ENGINE_REGISTER(WeaponUnlockInfo3D, OnUnlockWeapon, OnPurchaseClose);
ENGINE_REGISTER(UnlockPanel3D);

UnlockHost* HostOf(const engine::Ref<engine::Component>& holder) {
  // The holder is stored as a plain component, so the interface is looked up at run time. An empty
  // holder and one without the interface both give null, which callers have to test for.
  return holder ? dynamic_cast<UnlockHost*>(&*holder) : nullptr;
}

// The flags also decide what the bar's button does: with the arrow it closes, without it it buys.
// An owned weapon gets the arrow alone. One paid for with adverts gets the arrow and a count
// capped at its price, so 7 views for a price of 5 read 5/5.
UnlockOffer UnlockOffer::For(const corvane::WeaponDefine& weapon, bool owned, int balance, int advertViews) {
  UnlockOffer offer;
  if (owned) {
    offer.arrow = true;
    return offer;
  }
  switch (CurrencyType{weapon.currentcyType}) {
    case CurrencyType::RewardAdView:
      offer.arrow = offer.advert = true;
      offer.advertsShown = std::min(advertViews, weapon.price);
      break;
    case CurrencyType::Diamond:
    case CurrencyType::Dollar: (balance > weapon.price ? offer.price : offer.arrow) = true; break;
    default: break;
  }
  return offer;
}

void UnlockPanel3D::BatchActive(std::vector<int> weaponIds) {
  weaponUnlockInfo->weaponID = std::move(weaponIds);
  // Made without a parent, so OnDestroy has to remove it itself.
  const auto carousel = Qel::Loader::ResLoaderMgr::Instance().Load(kCarousel)->Instantiate();
  scrollView3D = carousel->Get<ScrollView3DUtil>();
  scrollView3D->SingleItemWidth = clearanceDistance;
  if (UnlockHost* host = HostOf(winOrLose)) host->isUnlockWeapon = true;
  weaponUnlockInfo->winorlose = winOrLose;
  SetWeaponState(weaponUnlockInfo->weaponID);
  int place = 0;
  for (const int id : weaponUnlockInfo->weaponID) {
    const auto model = CreatWeapons(id);
    if (!model) continue;
    weaponUnlockInfo->dicWeaponModel[place] = model;
    model->SetActive(false);
    LetTurn(model, false);
    model->SetParent(carousel, engine::Keep::LocalPose);
    // Place 0 stands at the origin and place 2 two clearanceDistance further, matching the item
    // width given to the carousel.
    model->SetLocalPosition({clearanceDistance * static_cast<float>(place), 0, 0});
    ++place;
  }
}

void UnlockPanel3D::SetWeaponState(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (const auto* weapon = Tables().GetWeaponByid(id)) PresentAsUnlocked(*weapon);
  }
}

engine::Ref<engine::SceneObject> UnlockPanel3D::CreatWeapons(int id) {
  const auto model = Qel::Loader::ResLoaderMgr::Instance().Load(std::string(kModels) + std::to_string(id));
  return model ? model->Instantiate() : nullptr;
}

void UnlockPanel3D::PopupAni() {
  // Wires the bar and fills in the first page before it becomes visible.
  weaponUnlockInfo->Init(scrollView3D);
  Qel::Sound::SoundManager::Instance().Play(kOpenSound);
  weaponUnlockInfo->Object().SetActive(true);
  weaponUnlockInfo->PlayEnterAni();
}

void UnlockPanel3D::RewardCurrency(int dollars, int diamonds) {
  go_Currency->SetActive(true);
  Qel::Sound::SoundManager::Instance().Play(kOpenSound);
  countDownSettle->isWinPanel = true;
  countDownSettle->OnSettleReward_Currency(dollars, diamonds, this);
  box->SetActive(false);
  countDownSettle->PalyEnterAni();
}

void UnlockPanel3D::SetscrollView3DActive(bool able) {
  // Before BatchActive there is no carousel, and the call does nothing.
  if (scrollView3D) scrollView3D->Object().SetActive(able);
}

void UnlockPanel3D::OnDestroy() {
  // Walks a copy of the map, or an empty one when the bar is already gone.
  for (const auto& [place, model] :
       weaponUnlockInfo ? weaponUnlockInfo->dicWeaponModel : std::map<int, engine::Ref<engine::SceneObject>>{}) {
    if (model) model->Destroy();
  }
  if (scrollView3D) scrollView3D->Object().Destroy();
}

void WeaponUnlockInfo3D::Init(engine::Ref<ScrollView3DUtil> pager) {
  if (!pager) return;
  scrollView3D = pager;
  // Copies by which offers are judged; OnclickPurchase updates the one that it charges.
  currCoins = Player::Instance().Dollars();
  currdiamons = Player::Instance().Diamonds();
  btnPurchase->clicked.Add(this, [this] { OnBuy(); });
  pager->SetMaxIndex(static_cast<int>(weaponID.size()));
  pager->OnPageChange.Add(this, [this](int index) { OnPageChanged(index); });
  btn_left->clicked.Add(this, [this] { scrollView3D->MoveLeft(); });
  btn_right->clicked.Add(this, [this] { scrollView3D->MoveRight(); });
  for (size_t i = 0; i < weaponID.size(); ++i) {
    const auto dot = prefabPoint->Instantiate(pointParent);
    dot->SetLocalScale(1);
    dot->ChildAt(0)->SetActive(i == 0);
    points.push_back(dot);
  }
  EnableArrow(*btn_left, *btn_img_left, false);
  const bool severalPages = weaponID.size() > 1;
  pointParent->SetActive(severalPages);
  btn_left->Object().SetActive(severalPages);
  btn_right->Object().SetActive(severalPages);
  SetWeaponInfo(0);
}

void WeaponUnlockInfo3D::PlayEnterAni() {
  const float seconds = ani->Play("UnlockWeaponBgEnter");
  corvane::Game::DelayedCall(
      this,
      [this] {
        for (const auto& [place, model] : dicWeaponModel) {
          // Shrunk before it is shown, or it would appear at full size for a moment.
          model->SetLocalScale(0);
          model->SetActive(true);
          engine::Tween::Scale(model, 1, kGrowSeconds).Then(this, [this, place] {
            // Asked when the growth ends, so a page turned in the meantime decides which model may
            // turn.
            if (place == preWeaponIndex) LetTurn(dicWeaponModel[place], true);
          });
        }
      },
      seconds);
}

void WeaponUnlockInfo3D::SetWeaponInfo(int index) {
  if (weaponID.empty() || index < 0 || index >= std::ssize(weaponID)) return;
  // All go off first, so an id without a table row is left with no offer.
  go_Arrow->SetActive(false);
  go_Price->SetActive(false);
  go_Ad->SetActive(false);
  currentPage = index;
  currWeapon = Tables().GetWeaponByid(weaponID[index]);
  if (!currWeapon) return;
  weaponName->text = Translated(currWeapon->name);
  // Currencies other than diamonds are passed the dollar balance; an advert offer does not look at
  // it.
  const bool diamond = CurrencyType{currWeapon->currentcyType} == CurrencyType::Diamond;
  const UnlockOffer offer = UnlockOffer::For(*currWeapon, Player::Instance().IsWeaponOwn(currWeapon->id),
                                             diamond ? currdiamons : currCoins, Player::Instance().RewardAdViews());
  go_Arrow->SetActive(offer.arrow);
  go_Price->SetActive(offer.price);
  go_Ad->SetActive(offer.advert);
  if (offer.advert) ad_text->text = engine::Format("{0}/{1}", offer.advertsShown, currWeapon->price);
  if (offer.price) {
    currencyImg->sprite = diamond ? diamonds : coins;
    price->text = std::to_string(currWeapon->price);
  }
  currencyImg->SetNativeSize();
}

void WeaponUnlockInfo3D::OnBuy() {
  // The visible arrow decides: the press then closes the panel by destroying the parent object.
  if (go_Arrow->IsActive()) return Object().Parent()->Destroy();
  OnclickPurchase();
}

void WeaponUnlockInfo3D::OnclickPurchase() {
  if (!currWeapon) return;
  Player& player = Player::Instance();
  const int id = currWeapon->id, cost = currWeapon->price;
  // Charged from the balance as it is now, which may have changed since the bar opened.
  if (player.IsWeaponOwn(id)) return SetWeaponInfo(currentPage);
  switch (CurrencyType{currWeapon->currentcyType}) {
    case CurrencyType::Diamond:
      if (player.Diamonds() < cost) return SetWeaponInfo(currentPage);
      currdiamons = player.Diamonds() - cost;
      player.SetDiamonds(currdiamons);
      break;
    case CurrencyType::Dollar:
      if (player.Dollars() < cost) return SetWeaponInfo(currentPage);
      // With 900 dollars and a cost of 600, both the save and currCoins hold 300 afterwards.
      currCoins = player.Dollars() - cost;
      player.SetDollars(currCoins, "weapon unlock");
      break;
    default: break;
  }
  player.SetWeaponOwn(id);
  if (UnlockHost* host = HostOf(winorlose)) host->SetCurrency();
  // The weapon is owned now, so this swaps the price for the arrow, and the next press closes.
  SetWeaponInfo(currentPage);
}

void WeaponUnlockInfo3D::OnPageChanged(int index) {
  SetWeaponInfo(index);
  SetWeaponRotate(index);
  ShowArrows(index);
  for (size_t i = 0; i < points.size(); ++i) points[i]->ChildAt(0)->SetActive(static_cast<int>(i) == index);
}

// With 3 pages the left arrow is off at index 0 and the right one at index 2.
void WeaponUnlockInfo3D::ShowArrows(int index) {
  EnableArrow(*btn_left, *btn_img_left, index != 0);
  EnableArrow(*btn_right, *btn_img_right, index != std::ssize(weaponID) - 1);
}

void WeaponUnlockInfo3D::EnableArrow(engine::Button& button, engine::Image& image, bool enabled) {
  button.interactable = enabled;
  image.colour = engine::Color(1, 1, 1, enabled ? 1 : kDimmedArrow);
}

void WeaponUnlockInfo3D::SetWeaponRotate(int index) {
  // Testing with contains keeps operator[] from adding an empty entry. The old model is stopped
  // before the new one is freed, so the same index twice still leaves it free to turn.
  if (dicWeaponModel.contains(preWeaponIndex)) LetTurn(dicWeaponModel[preWeaponIndex], false);
  if (dicWeaponModel.contains(index)) LetTurn(dicWeaponModel[index], true);
  preWeaponIndex = index;
}

void WeaponUnlockInfo3D::OnUnlockWeapon() {
  if (UnlockHost* host = HostOf(winorlose)) host->isUnlockWeapon = true;
}

void WeaponUnlockInfo3D::OnPurchaseClose() {
  if (UnlockHost* host = HostOf(winorlose)) host->SetScrollViewActive(true);
}

void WeaponUnlockInfo3D::OnDestroy() {
  if (weaponBg) weaponBg->SetActive(false);
  if (UnlockHost* host = HostOf(winorlose)) host->isUnlockWeapon = false;
  // The pager is a separate object and may still report page changes; without this its handler
  // would reach a destroyed bar.
  if (scrollView3D) scrollView3D->OnPageChange.Remove(this);
}
