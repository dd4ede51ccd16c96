/*
 * Shows the first unwon treasure as a folding widget with its boxes, and turns clicks into an
 * award screen or a tip. On the first frame TreasureController asks the manager for fresh data,
 * hands the row to each box and only then folds itself, because the red sign is worked out from
 * the box states. A box that can be opened spawns TreasureAwardController and leaves the lobby;
 * otherwise it broadcasts a message that TreasureController answers with ShowGunTip.
 */
#include "game/rewards/treasure/treasure_controller.h"

#include <algorithm>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/game_bg_view.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/rewards/treasure/treaseure_manager.h"
#include "game/rewards/treasure/treasure_award_controller.h"

using enum TreasureBoxCtrl::ObtainState;

ENGINE_REGISTER(TreasureBoxCtrl, OnBtnClick);
ENGINE_REGISTER(TreasureController, OnClickOpenBtn);

namespace {

constexpr std::string_view kTipMessage = "SHOW_GUN_TIP";

}  // namespace

void TreasureBoxCtrl::InitData(const corvane::TreasureBoxDefine& row, engine::Ref<GameBGView> lobby) {
  // A box's bar runs from the previous threshold to its own. With 0, 10, 25 and 45, box 2 runs
  // from 10 to 25, and a total of 16 fills it to 6 / 15 = 0.4.
  const std::array thresholds = {row.oldexchanageCount, row.exchangeCount1, row.exchangeCount2, row.exchangeCount3};
  const int from = thresholds.at(index - 1), cost = thresholds.at(index);
  const int total = TreaseureManager::Instance().TotalFor(row);
  mGv = lobby;
  mGunID = row.gunID;
  mFragmentNum = std::array{row.fragmentCount1, row.fragmentCount2, row.fragmentCount3}.at(index - 1);
  // The opened bit is tested first, so an opened box stays Obtained whatever the total is.
  mIsObtain = TreaseureManager::IsBoxOpened(mGunID, index) ? Obtained : total < cost ? NoObtain : CanObtain;

  number->text = std::to_string(cost);
  star->SetActive(!TreaseureManager::OpensByCrowns(row));
  crown->SetActive(TreaseureManager::OpensByCrowns(row));
  noGet->SetActive(mIsObtain == NoObtain);
  canGet->SetActive(mIsObtain == CanObtain);
  redSign->SetActive(mIsObtain == CanObtain);
  getDone->SetActive(mIsObtain == Obtained);
  // A total at or below `from` shows an empty bar, not a negative one. Where the division is
  // reached, the total lies between `from` and `cost`, so the divisor is above zero.
  bar->fillAmount = mIsObtain != NoObtain ? 1 : total <= from ? 0 : static_cast<float>(total - from) / (cost - from);
}

void TreasureBoxCtrl::OnBtnClick() {
  // Until InitData has run, mGunID is 0 and the click is ignored.
  if (mGunID <= 0 || !mGv) return;
  if (mIsObtain != CanObtain)
    return engine::Bus::Broadcast(kTipMessage, mGunID, mFragmentNum, Object().LocalPosition());
  engine::Spawn("UnPack/TreasureCanvas")->Get<TreasureAwardController>()->OpenBox(mGunID, mFragmentNum, index);
  mGv->LeaveLobby();
}

void TreasureController::OnCreate() {
  engine::Bus::ListenPermanently(
      kTipMessage, this, [this](int gunID, int count, engine::Vec3 position) { ShowGunTip(gunID, count, position); });
}

void TreasureController::OnFirstFrame() {
  if (!corvane::ContrastTest::openTreasureBox() || Qel::Data::PlayerProxy::Instance().maxlevel() < unLockLevel) {
    return Object().SetActive(false);
  }
  RefreshBoxInfo();
  SetOpen(false);
}

void TreasureController::RefreshBoxInfo() {
  TreaseureManager& treasures = TreaseureManager::Instance();
  // Must come before GetFirstTreasure and InitData, which read the list and the totals that it
  // builds.
  treasures.Init();
  boxData = treasures.GetFirstTreasure();
  if (!boxData) return Object().SetActive(false);
  BgTran->Object().SetActive(true);
  for (const auto& box : boxArray) box->InitData(*boxData, gv);
  starIcon->SetActive(!TreaseureManager::OpensByCrowns(*boxData));
  crownIcon->SetActive(TreaseureManager::OpensByCrowns(*boxData));
  allNumber->text = engine::Format("{0}/{1}", treasures.TotalFor(*boxData), boxData->exchangeCount3);
}

void TreasureController::OnClickOpenBtn() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  SetOpen(!mIsOpen);
}

void TreasureController::SetOpen(bool open) {
  mIsOpen = open;
  BgTran->SetHeight(open ? openHeight : closeHeight);
  openBtn->SetAnchoredPosition({0, open ? openBtnHeight : closeBtnHeight});
  arrowUp->SetActive(open);
  arrowDown->SetActive(!open);
  // Folded, the last box stays and loses just its bar, while the others are hidden. An empty
  // boxArray does no harm, as back() is called inside the loop.
  for (const auto& box : boxArray) box == boxArray.back() ? box->HideBar(!open) : box->Hide(!open);
  if (!open) gunTips->SetActive(false);
  RefreshRedSign();
}

void TreasureController::RefreshRedSign() {
  const auto isDue = [](const auto& box) { return box->BoxObtainState() == CanObtain; };
  // Boxes hidden by folding count too, since their states come from InitData and not from being
  // visible.
  redSign->SetActive(!mIsOpen && std::ranges::any_of(boxArray, isDue));
}

void TreasureController::ShowGunTip(int gunID, int fragmentCount, engine::Vec3 position) {
  constexpr float kWeaponTilt = 20;
  if (!boxData) return;
  // The boxes were all filled from boxData, so its type holds for the gunID in the message.
  const bool equipment = TreaseureManager::HoldsEquipment(*boxData);
  gunTips->SetActive(true);
  gunTips->SetLocalPosition({gunTips->LocalPosition().x, position.y, 0});
  fragmentNum->text = engine::Format("+{0}", fragmentCount);
  gunLevel->Object().SetActive(!equipment);
  gunIcon->Object().SetLocalEuler({0, 0, equipment ? 0 : kWeaponTilt});
  if (!equipment) {
    gunIcon->sprite = WeaponDiagram(gunID);
    gunLevel->sprite = RewardItemRollCtrl::GetLevelImg(*Tables().GetWeaponByid(gunID));
  } else if (const auto atlas = engine::Resources::Load<engine::Atlas>("SpriteAtlas/MateIcon")) {
    // Without the atlas this is skipped and the icon keeps its earlier sprite.
    gunIcon->sprite = atlas->GetSprite(Tables().GetMateEquipmentByID(gunID)->iconName);
  }
}
