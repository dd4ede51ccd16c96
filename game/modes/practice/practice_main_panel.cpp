/*
 * Runs the practice mode's main panel, where the player turns through a carousel of guns, buys or
 * equips one and enters the next stage. OnInit mends the save, builds the gun models and picks the
 * gun in use. After that a page change sets curWeapon, and OnSwitchWepaon shows the controls that
 * fit its state. Buying and equipping change the save first and then refresh the panel and the
 * guiding finger. The carousel is a separate object in the scene, so its arrows are hit by ray and
 * it is destroyed separately.
 */
#include "game/modes/practice/practice_main_panel.h"

#include <algorithm>
#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/world_sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_bg_view.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/practice/cs_ad_manager.h"
#include "game/modes/practice/daily_gold_ad_controller.h"
#include "game/modes/practice/on_shop_buy.h"
#include "game/modes/practice/weapon_attribute_item.h"
#include "game/modes/practice/weapon_exhibition_data.h"
#include "game/services/adverts/ad_manager.h"
#include "game/ui/kit/kit_utils.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/lists/carousels.h"
#include "game/ui/widgets/touch_help.h"

using corvane::Player;
using corvane::WeaponDefine;
using engine::Ref;
using engine::SceneObject;

ENGINE_REGISTER(PracticeMainPanel, OnClickBtnEnter, OnClickBtnEquip, OnClickBtnPurchase, OnClickBack, OnClickDailyGold,
                OnWeaponUpgradeComplete, OnUpgradeComPlete, ChangeGuide);

namespace {

constexpr engine::Color kArrowOff{1, 1, 1, 0.5f};
constexpr float kCarouselLift = 0.128f;

const WeaponDefine* Row(int weaponId) { return Tables().GetWeaponByid(weaponId); }

}  // namespace

// Positions count from 0 and order ids from 1, so position 2 is order id 3. The order of the tests
// matters: a gun just bought is in use while it is still the upgrade gun, and must not show as for
// sale.
PracticeMainPanel::GunState PracticeMainPanel::StateOf(int position) {
  const Player& player = Player::Instance();
  const int weaponId = player.GetWeaponByOrderId(position + 1);
  if (position + 1 > player.GetMaxOrderId()) return GunState::Locked;
  if (player.IsWeaponInUse(weaponId)) return GunState::InUse;
  if (player.IsUpgradeWeapon(weaponId) && player.GetWeaponState() != corvane::data::WeaponState::Own) {
    return GunState::ForSale;
  }
  return GunState::Equippable;
}

void PracticeMainPanel::GiveFirstGun() {
  Player& player = Player::Instance();
  const auto list = player.GetWeaponList();
  if (list.empty()) return;
  // A new save owns nothing yet, so the first gun is given and the second put up for sale.
  if (player.GetMaxOrderId() < 1) {
    player.SetCurUpgradeWeapon(1);
    // This call names no gun, so it stands between the two SetCurUpgradeWeapon calls, while the
    // first gun is the current one.
    player.SetWeaponState(corvane::data::WeaponState::Own);
    player.SetWeaponInUse(list.front()->id);
    player.SetCurUpgradeWeapon(2);
  }
  // Also mends a save whose gun in use is missing from the tables.
  if (!Row(player.GetWeaponInUseCS())) player.SetWeaponInUse(list.front()->id);
}

void PracticeMainPanel::OnInit() {
  if (const auto camera = engine::Scenes::Find(kCameraName)) mCamera = camera->Get<engine::Camera>();
  if (const auto canvas = Object().Get<engine::Canvas>(); canvas && mCamera) canvas->SetCamera(mCamera);
  // Shows the stage to play next: after stage 4 was won it reads 5.
  curLevel->text = std::to_string(Qel::Data::PlayerProxy::Instance().maxLevelPractice() + 1);
  btnEnter->clicked.Add(this, [this] { OnClickBtnEnter(); });
  btnEquip->clicked.Add(this, [this] { OnClickBtnEquip(); });
  btnPurchase->clicked.Add(this, [this] { OnClickBtnPurchase(); });
  btn_Back->clicked.Add(this, [this] { OnClickBack(); });
  attributeItemArray = pointTrans->GetAllInChildren<WeaponAttributeItem>(engine::Inactive::Include);
  SetCoins();
  // Must come before curWeapon is read, so that a new save already has a gun in use.
  GiveFirstGun();
  for (const WeaponDefine* row : Player::Instance().GetWeaponList()) weaponList.push_back(row->id);
  curWeapon = Row(Player::Instance().GetWeaponInUseCS());
  preBtnState = btnLock;
  InitWeaponModel();
  // InitWeaponModel can return early, so the name and buttons are filled in here whatever it
  // managed to build.
  OnSwitchWepaon();

  const float entrySeconds = ludra::Utils::GetAnimationLen(enterAnim);
  if (entrySeconds > 0) {
    // The finger waits for the entry animation, as it is placed by the button's position. The
    // handle lets EndGuide and OnDestroy stop it.
    mCall = corvane::Game::DelayedCall(
        this,
        [this] {
          HandleGuide();
          Player::Instance().SetGuideState(corvane::data::Guide::None);
        },
        entrySeconds);
  }
  CheckDailyGoldShow();
}

void PracticeMainPanel::InitWeaponModel() {
  carousel = engine::Spawn(kCarouselTemplate);
  carousel->SetPosition(carousel->Position() + engine::kUp * kCarouselLift);
  scrollView3D = carousel->Get<ScrollView3DUtil>();
  if (!scrollView3D) return;
  scrollView3D->SingleItemWidth = clearanceDistance;
  btn_left = carousel->FindDeep("Btn_Left");
  btn_right = carousel->FindDeep("Btn_Right");
  // Follows the order of weaponList, because pages, ids and models are addressed by the same
  // index.
  for (int id : weaponList) CreatWeapons(id);
  scrollView3D->SetMaxIndex(static_cast<int>(weaponList.size()));
  scrollView3D->OnPageChange.Add(this, [this](int index) { OnPageChanged(index); });
  if (btn_left) SetArrow(*btn_left, false);

  const int index = curWeapon ? IndexOf(curWeapon->id) : -1;
  if (index < 0) return;
  // Puts the guns beside the chosen one into the resting pose, half size and lowered by offset.
  // SetWeaponState later moves a gun by that same offset, so it relies on this start.
  for (int i = 0; i < std::ssize(weaponModelList); ++i) {
    if (i == index) continue;
    SceneObject& model = *weaponModelList[i];
    model.SetLocalScale(0.5f);
    model.SetLocalPosition(model.LocalPosition() - engine::kUp * offset);
  }
  scrollView3D->SetIndex(index);
}

void PracticeMainPanel::CreatWeapons(int weaponId) {
  using Type = WeaponExhibitionData::ExhibitionModelType;
  const WeaponDefine* row = Row(weaponId);
  if (!row) return;
  const auto original = engine::Resources::Load<engine::ObjectTemplate>(std::string(kGunFolder) + row->name);
  if (!original) return;
  const Ref<SceneObject> model = original->Instantiate();
  // Of this pose the scale is what lasts: the position and the rotation are replaced once the
  // model hangs in the carousel.
  const auto place = WeaponExhibitionData::GetModelData(weaponId, Type::MainPanelExhibition);
  model->SetPosition(place.postion);
  model->SetLocalEuler(place.rotation);
  model->SetLocalScale(place.scale);
  if (const auto turner = model->Get<TouchHelp>()) turner->canRotate = false;
  model->SetParent(scrollView3D->transContent, engine::Keep::LocalPose);
  // The list's size before the push is the new gun's index, so the third gun stands at twice the
  // clearance.
  model->SetLocalPosition({clearanceDistance * static_cast<float>(weaponModelList.size()), 0, 0});
  model->SetLocalEuler({});
  weaponModelList.push_back(model);
}

// The collider is more than a look: without it the ray in OnClickButton misses the arrow, and
// HandleGuide reads it to tell whether there is a next page.
void PracticeMainPanel::SetArrow(SceneObject& arrow, bool usable) {
  if (const auto collider = arrow.Get<engine::BoxCollider>()) collider->SetEnabled(usable);
  for (const auto& sprite : arrow.GetAllInChildren<engine::WorldSprite>(engine::Inactive::Include)) {
    sprite->colour.a = usable ? 1 : kArrowOff.a;
  }
}

void PracticeMainPanel::OnPageChanged(int index) {
  // A page past the last gun is ignored and leaves the current gun as it was.
  if (index >= std::ssize(weaponList)) return;
  curWeapon = Row(weaponList[index]);
  if (curWeapon) curWepaonPrice->text = std::to_string(curWeapon->price);
  if (btn_left) SetArrow(*btn_left, index != 0);
  // With five guns the right arrow goes off at index 4.
  if (btn_right) SetArrow(*btn_right, index != std::ssize(weaponList) - 1);
  OnSwitchWepaon();
  ResetWeaponRot(index);
}

// Lowers the gun that was in front and raises the new one. While preIndex is -1 no gun has been
// left yet and the first one already stands raised, so it just becomes free to turn.
void PracticeMainPanel::ResetWeaponRot(int index) {
  if (preIndex != -1) {
    SetWeaponState(preIndex, 0.5f, false);
    preIndex = index;
    SetWeaponState(index, 1, true);
  } else if (index < std::ssize(weaponModelList)) {
    preIndex = index;
    if (const auto turner = weaponModelList[index]->Get<TouchHelp>()) turner->canRotate = true;
  }
}

// The move is relative, so raising and lowering have to alternate for a gun, or it drifts by
// offset. Calls for an index without a model are ignored.
void PracticeMainPanel::SetWeaponState(int index, float ratio, bool canRotate) {
  constexpr float kScaleSeconds = 0.1f;
  if (index < 0 || index >= std::ssize(weaponModelList)) return;
  SceneObject& model = *weaponModelList[index];
  // Undoes the turn that the player may have given the gun.
  model.SetLocalEuler({});
  model.SetLocalPosition(model.LocalPosition() + engine::kUp * (canRotate ? offset : -offset));
  engine::Tween::Scale(&model, ratio, kScaleSeconds);
  if (const auto turner = model.Get<TouchHelp>()) turner->canRotate = canRotate;
}

void PracticeMainPanel::OnSwitchWepaon() {
  if (!curWeapon || weaponList.empty()) return;
  goBtn->SetActive(false);
  goProperty->SetActive(false);
  topRight->SetActive(false);
  weaponName->text = Translated(curWeapon->name);
  // preBtnState remembers the one button of the group that was shown last, which saves hiding the
  // others.
  if (preBtnState) preBtnState->SetActive(false);
  switch (StateOf(IndexOf(curWeapon->id))) {
    case GunState::Locked:
      goBtn->SetActive(true);
      btnLock->SetActive(true);
      preBtnState = btnLock;
      break;
    case GunState::InUse:
      goProperty->SetActive(true);
      topRight->SetActive(true);
      // A gun in use shows its attributes instead of a button, so preBtnState can stay as it is.
      RefreshAttriState();
      break;
    case GunState::ForSale:
      goBtn->SetActive(true);
      btnPurchase->Object().SetActive(true);
      btnPurchase->interactable = Player::Instance().Dollars() >= curWeapon->price;  // Greyed while short of gold.
      preBtnState = &btnPurchase->Object();
      break;
    case GunState::Equippable:
      goBtn->SetActive(true);
      btnEquip->Object().SetActive(true);
      preBtnState = &btnEquip->Object();
      break;
  }
}

void PracticeMainPanel::OnClickBtnEquip() {
  if (!curWeapon) return;
  Equip();
}

// Shared by the equip button and the purchase; both check curWeapon beforehand, as it is used here
// without a test.
void PracticeMainPanel::Equip() {
  goBtn->SetActive(false);
  goProperty->SetActive(true);
  Player::Instance().SetWeaponInUse(curWeapon->id);
  // HandleGuide leaves an existing finger where it is, so the old one has to go before a new aim
  // can take effect.
  EndGuide();
  HandleGuide();
  RefreshAttriState();
}

void PracticeMainPanel::OnClickBtnPurchase() {
  Player& player = Player::Instance();
  // Checks the price again rather than relying on the greyed button. With 500 gold and a price of
  // 300 the purchase goes through and leaves 200.
  if (!curWeapon || player.Dollars() < curWeapon->price) return;
  player.SetDollars(player.Dollars() - curWeapon->price, "purchase weapon");
  player.SetWeaponState(corvane::data::WeaponState::Own);
  SetCoins();
  OnPurchaseSuccess(*curWeapon);
  // Equips the gun behind the popup, so the panel is ready when the popup closes. Moving the sale
  // on to the next gun waits for that closing.
  Equip();
}

void PracticeMainPanel::OnPurchaseSuccess(const WeaponDefine& weapon) {
  engine::Spawn(kPopupTemplate)->Get<OnShopBuy>()->OnInit(this, weapon);
  // Hides the carousel while the popup shows its own model; the popup brings it back when it
  // closes.
  SetWeaonShowOrHide(false);
}

void PracticeMainPanel::RefreshAttriState() {
  if (attributeItemArray.empty() || !curWeapon) return;
  for (const auto& row : attributeItemArray) {
    row->SetAttributeState(*curWeapon);
    row->RefreshTipState();
  }
  // Comes after the rows have been refreshed, as it may change their advert state.
  CheckAdEnable();
}

// Several gates must open before the rows' advert state is touched: a loaded rewarded advert, the
// shown gun being the upgrade gun, leave from the advert manager and the interface flag, and a
// draw of at most 70.
void PracticeMainPanel::CheckAdEnable() {
  constexpr int kShareInHundred = 70;
  if (!corvane::AdManager::IsInitialized() || !corvane::AdManager::instance->HasLoadedRewardedAd()) return;
  if (!curWeapon || !Player::Instance().IsUpgradeWeapon(curWeapon->id)) return;
  if (!ludra::CSAdManager::Instance().CanPlayUpgradeAD() || !UIManager::upgradeAdEnable) return;
  if (engine::Random::Range(1, 101) > kShareInHundred) return;
  for (const auto& row : attributeItemArray) row->OnSetAdState(false);
}

// Points the finger at the enter button unless the next gun can be bought. That needs a gun in use
// that is no longer the upgrade gun, a usable right arrow and enough gold: with 500 gold and a
// next price of 400 the finger goes to the arrow, mirrored.
void PracticeMainPanel::HandleGuide() {
  SceneObject& enter = btnEnter->Object();
  Ref<SceneObject> parent = &enter;
  engine::Vec3 point = enter.PointToWorld({engine::RectTransform::AreaOf(enter).Center(), 0});
  float flip = 1;
  const Player& player = Player::Instance();
  const int inUse = player.GetWeaponInUseCS();
  const bool rightUsable =
      btn_right && btn_right->Get<engine::BoxCollider>() && btn_right->Get<engine::BoxCollider>()->IsEnabled();
  if (!player.IsUpgradeWeapon(inUse) && rightUsable && Row(inUse)) {
    const int index = IndexOf(inUse);
    const WeaponDefine* next = index >= 0 && index + 1 < std::ssize(weaponList) ? Row(weaponList[index + 1]) : nullptr;
    if (next && player.Dollars() >= next->price) {
      parent = goProperty;
      point = mCamera ? WorldToPanel(btn_right->Position()) : btn_right->Position();
      flip = -1;
    }
  }
  // One finger at a time; callers that want it moved call EndGuide first.
  if (mFinger) return;
  mFinger = fingerGuide->Instantiate(parent);
  mFinger->ResetLocalPose();
  mFinger->SetPosition(point);
  mFinger->SetLocalScale({flip, 1, 1});
}

void PracticeMainPanel::EndGuide() {
  if (!mFinger) return;
  // Stops the delayed start of the guide as well, or it could put up a new finger after this one
  // was removed.
  mCall.Stop();
  mFinger->Destroy();
  mFinger = nullptr;
}

// Needs mCamera; HandleGuide tests it before calling.
engine::Vec3 PracticeMainPanel::WorldToPanel(engine::Vec3 world) const {
  // The arrows stand in front of the panel's plane; the finger goes where the panel shows them.
  const engine::Vec3 screen = mCamera->WorldToScreen(world);
  const engine::Ray ray = mCamera->ScreenRay({screen.x, screen.y});
  const engine::Vec3 ahead = mCamera->Object().Forward();
  // The depth is measured along the camera's forward axis, while a slanted ray has further to go,
  // hence the division: a depth of 10 and a dot product of 0.8 give 12.5 along the ray.
  const float depth = glm::dot(Object().Position() - ray.origin, ahead);
  return ray.At(depth / glm::dot(ray.direction, ahead));
}

void PracticeMainPanel::OnWeaponUpgradeComplete() {
  if (attributeItemArray.empty() || !curWeapon) return;
  const int target = IndexOf(Player::Instance().UpgradeingWeapon());
  // The index counts from 0, so + 1 is the gun's own order id and + 2 the next one's: index 2 is
  // order id 3 and puts 4 up for sale. An id that is not in the list changes nothing.
  if (target >= 0) Player::Instance().SetCurUpgradeWeapon(target + 2);
}

void PracticeMainPanel::OnUpgradeComPlete() {
  constexpr std::string_view kLight = "UnPack/FX/fx_ui_weapon_light_lizi";
  constexpr float kLightLift = 0.094f;
  if (!goFx_2) goFx_2 = engine::Spawn(kLight);  // Kept hidden as the original of every light.
  goFx_2->SetActive(false);
  const int index = scrollView3D ? scrollView3D->CurIndex : -1;
  // Without a valid page the light appears where the original stands.
  const engine::Vec3 at =
      index >= 0 && index < std::ssize(weaponModelList) ? weaponModelList[index]->Position() : goFx_2->Position();
  const Ref<SceneObject> light = goFx_2->Instantiate(at + engine::kUp * kLightLift, {});
  light->SetActive(true);
  // PlayAll starts the particles, and its result sets when the copy is destroyed.
  light->Destroy(engine::Particles::PlayAll(*light));
}

void PracticeMainPanel::OnClickBack() {
  // Removed at once rather than later, so that the old lobby is gone before the new one is
  // spawned.
  if (GameView::root) GameView::root->DestroyNow();
  const Ref<SceneObject> root = engine::Spawn(GameView::RootTemplate());
  // The bar is looked for among hidden objects too, then shown and handed to the new lobby view.
  if (const auto bar = engine::Scenes::FindFirst<UIBookMarkPanel>(engine::Inactive::Include)) {
    bar->Object().SetActive(true);
    root->Get<GameView>()->uiBookMarkPanel = bar;
  }
  QelCore::OrrinFacade::Instance().SendNotification(UMessage::GameUI);
  if (const auto background = root->GetInChildren<GameBGView>()) background->PlayAni();
  // Spawned without a parent, so it would stay in the scene if just the panel went.
  if (carousel) carousel->Destroy();
  if (const auto view = Object().Parent()) view->Destroy();
  Object().Destroy();
}

void PracticeMainPanel::CheckDailyGoldShow() {
  btn_DailyGold->clicked.Add(this, [this] { OnClickDailyGold(); });
  btn_DailyGold->Object().SetActive(ludra::CSAdManager::Instance().CanPlayTodayGoldAD());
}

void PracticeMainPanel::OnClickDailyGold() {
  const Ref<SceneObject> panel = engine::Spawn(kDailyGoldTemplate, dailyParent);
  panel->ResetLocalPose();
  engine::RectTransform::Of(*panel).FillParent();
  panel->Get<DailyGoldAdController>()->Show(this);
  // The guns are objects of the scene and not of the canvas, so they are hidden separately while
  // the daily gold panel is open.
  ShowWeaponList(false);
}

void PracticeMainPanel::SetCoins() {
  coins->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
  // OnInit calls this before a gun is chosen; OnSwitchWepaon then sets the button for a gun that
  // is for sale.
  if (curWeapon) btnPurchase->interactable = Player::Instance().Dollars() >= curWeapon->price;
}

void PracticeMainPanel::SetWeaonShowOrHide(bool isShow) {
  if (carousel) carousel->SetActive(isShow);
}

// Unlike SetWeaonShowOrHide, leaves the carousel itself active and switches its arrows, guns and
// halo.
void PracticeMainPanel::ShowWeaponList(bool flag) {
  for (const auto& arrow : {btn_left, btn_right}) {
    if (arrow) arrow->SetActive(flag);
  }
  for (const auto& model : weaponModelList) model->SetActive(flag);
  if (const auto halo = carousel ? carousel->Find("Halo") : nullptr) halo->SetActive(flag);
}

void PracticeMainPanel::HideDailyGold() {
  btn_DailyGold->Object().SetActive(false);
  const engine::Vec3 at = btnEnter->Object().LocalPosition();
  // With the daily gold button gone, the enter button moves to the middle and keeps its height.
  btnEnter->Object().SetLocalPosition({0, at.y, at.z});
}

void PracticeMainPanel::OnClickBtnEnter() {
  EndGuide();
  // Asks for the stage after the highest one won, so a record of 7 enters stage 8. The listener on
  // the bus starts the battle.
  engine::Bus::Broadcast("ENTER_LEVEL_CS", Qel::Data::PlayerProxy::Instance().maxLevelPractice() + 1);
}

void PracticeMainPanel::OnFrame() {
  if (engine::Input::PointerPressed()) OnClickButton();
}

// The arrows are not widgets but colliders in the scene, so a press is traced from the camera and
// matched by object name. Renaming them in the carousel template would break the paging.
void PracticeMainPanel::OnClickButton() {
  if (!mCamera || !scrollView3D) return;
  const auto hit = engine::Physics::Raycast(mCamera->ScreenRay(engine::Input::PointerPosition()),
                                            std::numeric_limits<float>::infinity(), engine::LayerMask::All());
  if (!hit) return;
  const std::string& name = hit->collider->Object().Name();
  if (name == "Btn_Left") scrollView3D->MoveLeft();
  if (name == "Btn_Right") scrollView3D->MoveRight();
}

// The delayed guide holds this panel and must not run after it is gone.
void PracticeMainPanel::OnDestroy() { mCall.Stop(); }

// Gives -1 for an id that is not in the list; callers that index with the result must test for it.
int PracticeMainPanel::IndexOf(int weaponId) const {
  const auto found = std::ranges::find(weaponList, weaponId);
  return found == weaponList.end() ? -1 : static_cast<int>(found - weaponList.begin());
}
