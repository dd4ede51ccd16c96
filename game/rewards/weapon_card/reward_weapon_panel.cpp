/*
 * Presents a won weapon and looks after what is spawned for it. OnInit fills the card and offers
 * the weapon, and OnClickBuy charges for it; the direct entries go through ShowDirect and skip the
 * sale. Both ways meet in RevealAfter, which after a delay shows the model, filmed by a camera of
 * its own into a texture, and starts the effects. SetWeapon has to run first on either way, since
 * the later steps read `weapon`. OnDestroy cancels the pending delay and removes the camera.
 */
#include "game/rewards/weapon_card/reward_weapon_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/ui/kit/language_label.h"

using corvane::Player;
using engine::Tween;
using Qel::Sound::SoundManager;

ENGINE_REGISTER(RewardWeaponPanel, OnClickBuy, OnClickClose, AnimtionEvent);

namespace {

constexpr std::string_view kDirectClip = "GIveWeaponDirectAni";
constexpr std::string_view kCardClip = "WeaponCompoundAni";
constexpr std::string_view kBoughtClip = "OnReceiveRewardModelAni";

}  // namespace

void RewardWeaponPanel::Verify() { mAni->Require({kDirectClip, kCardClip, kBoughtClip}); }

void RewardWeaponPanel::SetWeapon(int weaponId) {
  weapon = Tables().GetWeaponByid(weaponId);
  if (!weapon) throw std::invalid_argument(engine::Format("There is no weapon {0}", weaponId));
  weaponName->text = weaponNameModel->text = Translated(weapon->name);
}

void RewardWeaponPanel::OnInit(int weaponId, engine::Ref<engine::SceneObject> box) {
  Player& player = Player::Instance();
  SetWeapon(weaponId);
  rewardBoxView = box;
  player.SetFragmentCounts(weaponId, weapon->maxFragmentCount);
  player.SetWeaponInStock(weaponId);
  const bool affordable = player.Dollars() >= weapon->price;
  go_Buy->SetActive(affordable);
  go_Next->SetActive(!affordable);
  SetCardInfo();
  ShowModelView(false);
  SoundManager::Instance().Play("SE_RESULT_WIN");
  mAni->Play(kCardClip);
}

void RewardWeaponPanel::SetCardInfo() {
  fragmentCount->text = engine::Format("{0}/{1}", weapon->maxFragmentCount, weapon->maxFragmentCount);
  price->text = engine::Format("{0}", weapon->price);
  for (const auto& image : mImageList) {
    image->sprite = WeaponDiagram(weapon->id);
    image->SetNativeSize();
  }
}

void RewardWeaponPanel::OnInitDirect(int weaponId) {
  // Comes first because it sets `weapon`, which the lines below read. An unknown id throws here,
  // before anything is saved.
  ShowDirect(weaponId, WeaponModelPath);
  Player& player = Player::Instance();
  player.SetFragmentCounts(weaponId, weapon->maxFragmentCount);
  player.SetWeaponOwn(weaponId);
  player.SetWeaponInUse(weaponId);
}

void RewardWeaponPanel::OnInitDirectWithTreasure(int weaponId, engine::Ref<engine::SceneObject> screen) {
  // Kept so that OnClickClose can end the treasure screen too. Ownership is saved by
  // TreasureAwardController, not here.
  mTreasureCtrl = screen;
  ShowDirect(weaponId, WeaponModelPath);
}

void RewardWeaponPanel::ShowDirect(int weaponId, std::string_view modelPath) {
  giveWeaponDirect = true;
  SetWeapon(weaponId);
  ShowModelView(true);
  SoundManager::Instance().Play("UI_LEVELUP");
  // Waits half of what Play returns, so a 3-second clip brings the model in at 1.5 seconds.
  RevealAfter(mAni->Play(kDirectClip) / 2, modelPath);
}

void RewardWeaponPanel::ShowModelView(bool model) {
  point_Card->SetActive(!model);
  point_Model->SetActive(model);
}

void RewardWeaponPanel::OnClickBuy() {
  constexpr float kPause = 0.2f;
  // The exchange returns the old flag: the first click gets false and goes on, a second gets true
  // and leaves, so the price is taken once.
  if (std::exchange(bought, true)) return;
  Player& player = Player::Instance();
  player.SetDollars(player.Dollars() - weapon->price, "reward weaopn buy");
  player.SetWeaponOwn(weapon->id);
  RevealAfter(mAni->Play(kBoughtClip) + kPause, WeaponModelPath);
}

// The lambda keeps a view and not a copy, so the text behind modelPath must outlive the delay. The
// callers here pass static constants.
void RewardWeaponPanel::RevealAfter(float seconds, std::string_view modelPath) {
  tweenHandle = Tween::Delay(this, seconds, [this, modelPath] {
    ShowModelView(true);
    CreatWeaponModel(modelPath);
    PlaySettleFx();
  });
}

void RewardWeaponPanel::CreatWeaponModel(std::string_view modelPath) {
  constexpr int kFilmSize = 1024;
  constexpr float kGrowSeconds = 0.2f;
  const auto model = engine::Resources::Load<engine::ObjectTemplate>(engine::Format("{0}{1}", modelPath, weapon->id));
  // Without a model there is no camera or texture either, and goWeapon stays empty, which OnFrame
  // allows for.
  if (!model) return;
  mWeaponCamera = engine::Spawn(RewardCameraPrefab);
  modelView->texture = mWeaponCamera->Get<engine::Camera>()->target =
      engine::Texture::RenderTarget(kFilmSize, kFilmSize);
  goWeapon = model->Instantiate(mWeaponCamera->Child("Stand"));
  goWeapon->SetLayerRecursively(mWeaponCamera->Layer());
  goWeapon->SetLocalScale(0.0f);
  Tween::Scale(goWeapon, 1.0f, kGrowSeconds);
}

void RewardWeaponPanel::OnFrame() {
  constexpr float kDegreesPerSecond = 45;
  // Scaling by the frame time makes a full turn take 8 seconds at any frame rate.
  if (goWeapon) goWeapon->Rotate({0, kDegreesPerSecond * engine::Time::Delta(), 0});
}

void RewardWeaponPanel::PlaySettleFx() {
  constexpr float kRightDelay = 1;
  if (!goFx) return;
  // Copied before goFx is switched on; a copy made afterwards would start active and skip its
  // delay.
  const auto right = goFx->Instantiate(goFx->Parent());
  right->SetSiblingIndex(goFx->SiblingIndex() + 1);  // Drawn in the template's place among the panel's parts.
  // Mirrors the effect: an x of 120 becomes -120, and below, a y angle of 30 becomes -30.
  right->SetLocalPosition(goFx->LocalPosition() * engine::Vec3(-1, 1, 1));
  right->SetLocalEuler(goFx->LocalEuler() * engine::Vec3(1, -1, 1));
  goFx->SetActive(true);
  // The handle can be reused, since the delay that led here has run out. OnDestroy then has one
  // delay to cancel.
  tweenHandle = Tween::Delay(this, kRightDelay, [right] { right->SetActive(true); });
}

void RewardWeaponPanel::AnimtionEvent(std::string sound) { SoundManager::Instance().Play(sound); }

void RewardWeaponPanel::OnClickClose() {
  SoundManager::Instance().Play("SE_CHANGEWEAPON");
  Player::Instance().SetWeaponInUse(weapon->id);
  if (rewardBoxView && Qel::Data::PlayerProxy::Instance().maxlevel() < UIManager::boxRewardAdOpenLV) {
    rewardBoxView->Destroy();
  }
  Object().Destroy();
  // Set by OnInitDirectWithTreasure alone, so the other entries stop here.
  if (!mTreasureCtrl) return;
  mTreasureCtrl->Destroy();
  UIBookMarkPanel::Create()->OnClickBtnTargetPractice();
}

void RewardWeaponPanel::OnDestroy() {
  // RevealAfter's callback uses this panel and must not run once it is gone.
  tweenHandle.Cancel();
  // The camera was spawned on its own and the model stands under it, so both have to be removed
  // here.
  if (mWeaponCamera) mWeaponCamera->Destroy();
  if (curWeapon) curWeapon->SetActive(!giveWeaponDirect);
}
