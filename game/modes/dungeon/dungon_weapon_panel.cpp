/*
 * Lets the player pick one gun from a gun factory's offer. OnInitData asks DungonManager for the
 * guns of a cell, lays out one slot per gun and fills a copy of the item template for it. A click
 * on an item reports back to the panel, which marks that item and unlocks the take button. Taking
 * the gun finishes the cell and broadcasts the refresh, while the add-gun message waits for the
 * tips window to complete.
 */
#include "game/modes/dungeon/dungon_weapon_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/asset/resources.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/graphic.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/weapon_rows.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/dungeon/dungon_pictures.h"
#include "game/rewards/item_tips/ui_get_tips.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(DungonWeaponItem);
ENGINE_REGISTER(DungonWeaponPanel, OnClose, OnClickGet);

namespace {

constexpr int kFactoryText = 30004;
constexpr float kDimmed = 0.6f;

void SetAlpha(engine::SceneObject& object, float alpha) { object.GetOrAdd<engine::GroupAlpha>()->alpha = alpha; }

}  // namespace

void DungonWeaponItem::OnCreate() {
  btn->clicked.Add(this, [this] {
    Qel::Sound::PlayClick();
    if (dungonWeaponPanel) dungonWeaponPanel->OnSelectWeapon(Get<DungonWeaponItem>());
  });
}

void DungonWeaponItem::InitData(const corvane::WeaponDefine& weapon) {
  weaponID = weapon.id;
  gunName->text = Translated(weapon.name);
  bulletCountTxt->text = "+" + std::to_string(DungonManager::DungonBulletPerGun);
  gunIcon->sprite = dungon::WeaponIcon(weapon.id);
  selectBg->SetActive(false);
  ok->SetActive(false);
}

void DungonWeaponItem::SelectWeapon(bool select) {
  selectBg->SetActive(select);
  ok->SetActive(select);
  normalBg->SetActive(!select);
}

void DungonWeaponPanel::OnInitData(int cellIndex, int rowNum) {
  textContent->text = Global::GetLanguage(kFactoryText);
  mCellIndex = cellIndex;
  mCellRowNum = rowNum;
  btnClose->clicked.Add(this, [this] { OnClose(); });
  btnGet->clicked.Add(this, [this] { OnClickGet(); });
  // Locked before the early return below, so an empty offer leaves a panel that can only be
  // closed.
  btnGet->interactable = false;
  const auto offer = DungonManager::Instance().GetRewardWeapons(cellIndex);
  if (offer.empty()) return;

  goItem->SetActive(false);
  SetAlpha(btnGet->Object(), kDimmed);
  InitPos(static_cast<int>(offer.size()));
  if (goItem->ChildCount() > 0) goItemWidth = engine::RectTransform::Of(*goItem->ChildAt(0)).Width();
  // Half of what a card gains in width when chosen: a width of 100 at ratio 1.2 grows by 20, so 10
  // on either side. InitPos must have run before the loop, since the items take their places from
  // the slots.
  offsetX = goItemWidth * (ratio - 1) * 0.5f;
  for (int i = 0; i < std::ssize(offer); ++i) {
    const auto copy = goItem->Instantiate(goItem->Parent());
    engine::RectTransform::Of(*copy).SetAnchoredPosition(SlotPosition(i));
    const auto item = copy->Get<DungonWeaponItem>();
    item->dungonWeaponPanel = Get<DungonWeaponPanel>();
    item->InitData(*offer[i]);
    rewardItems.push_back(item);
    copy->SetActive(true);
  }
}

// An index without a slot falls back to a default vector.
engine::Vec2 DungonWeaponPanel::SlotPosition(int i) const {
  return i < std::ssize(slots) ? engine::RectTransform::Of(*slots[i]).AnchoredPosition() : engine::Vec2();
}

void DungonWeaponPanel::InitPos(int count) {
  const int inRow = std::min(count, columnCount);
  // The first row is centred on zero: four slots 130 apart start at -195 and end at 195. Later
  // rows start from the same x.
  const float firstX = -spacingX * static_cast<float>(inRow - 1) / 2;
  for (int i = 1; i <= count; ++i) {
    const auto slot = goPos->Instantiate(mTransContent);
    slot->SetName(std::to_string(i));
    // Slots count from 1 and the division rounds up: with four columns, slot 4 is row 1, column 4,
    // and slot 5 is row 2, column 1.
    const int row = (i + columnCount - 1) / columnCount;
    const int column = row == 1 ? i : (i % columnCount == 0 ? columnCount : i % columnCount);
    engine::RectTransform::Of(*slot).SetAnchoredPosition(
        {firstX + spacingX * static_cast<float>(column - 1), heightY - spacingY * static_cast<float>(row)});
    slots.push_back(slot);
  }
}

// Ignores an item that isn't in this panel's list. The first choice unlocks the take button, and
// later ones only move the mark.
void DungonWeaponPanel::OnSelectWeapon(engine::Ref<DungonWeaponItem> item) {
  const auto chosen = std::ranges::find(rewardItems, item);
  if (chosen == rewardItems.end()) return;
  if (!curSelectItem) {
    SetAlpha(btnGet->Object(), 1);
    btnGet->interactable = true;
  }
  curSelectItem = item;
  const auto at = chosen - rewardItems.begin();
  for (int i = 0; i < std::ssize(rewardItems); ++i) {
    auto& widget = engine::RectTransform::Of(rewardItems[i]->Object());
    rewardItems[i]->Object().SetLocalScale(i == at ? ratio : 1.0f);
    const float push = i > at ? offsetX : i < at ? -offsetX : 0;
    // Counted from the slot and not from the present position, so pushes don't add up when the
    // choice changes.
    widget.SetAnchoredPosition(SlotPosition(i) + engine::Vec2(push, 0));
    rewardItems[i]->SelectWeapon(i == at);
  }
}

void DungonWeaponPanel::OnClickGet() {
  Qel::Sound::PlayClick();
  if (curSelectItem) {
    const int weaponID = curSelectItem->weaponID;
    // Read before the cell is finished, so the refresh message carries the value from before that
    // call.
    const int stand = corvane::Player::Instance().GetDungonStandInfoID();
    DungonManager::Instance().FinishGunFactoryCell(weaponID, mCellIndex);
    engine::Bus::Broadcast(DungonManager::kRefreshCellMessage, mCellIndex, stand);
    const auto tips = engine::Spawn("UnPack/UIGetTips")->Get<UIGetTips>();
    tips->maxCount = 1;
    tips->InitPos(1);
    // Captures the id by value, because the panel is destroyed below while the tips may still be
    // running.
    tips->OnComplete = {tips, [weaponID] { engine::Bus::Broadcast(DungonManager::kAddGunMessage, weaponID); }};
    tips->OnInitWeapon({1, weaponID, GetItemType::Other});
  }
  Object().Destroy();
}

void DungonWeaponPanel::OnClose() {
  Qel::Sound::PlayClick();
  Object().Destroy();
}
