/*
 * Drives one level item cell through its states: not owned, owned, chosen, or under an infinite
 * buff. InitData picks the first state from the buff and the player's stock, and SetType is the
 * one place that turns a state into visible parts. Taps and broadcasts then move the cell between
 * states. Every cell hears the broadcasts, so each handler compares the item's ID with its own
 * first.
 */
#include "game/lobby/entry/enter_level_select_item_cell_ctrl.h"

#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/items/level_item_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"

using engine::Bus;

ENGINE_REGISTER(EnterLevelSelectItemCellCtrl, OnClickBgBtn);

void EnterLevelSelectItemCellCtrl::OnCreate() {
  Bus::ListenPermanently("ADSelectItem", this, [this](int itemID) { ShowSelectItem(itemID); });
  Bus::ListenPermanently("UpdateinfiniteBuffBgTimer", this,
                         [this](int itemID, std::string text) { UpdateinfiniteBuffBgTimer(itemID, std::move(text)); });
  Bus::ListenPermanently("InfiniteBuffBgTimerEnd)", this, [this](int itemID) { InfiniteBuffBgTimerEnd(itemID); });
}

void EnterLevelSelectItemCellCtrl::InitData(int itemID, const engine::Atlas& atlas) {
  const LevelItemsDefine item = LevelItemManager::Instance().GetLevelItemsByID(itemID);
  mItemID = item.ID;
  itemIcon->sprite = atlas.GetSprite(item.itemIcon);
  // The buff goes before the stock, so an item with a buff counts as chosen even when the player
  // owns none.
  if (GlobalDataSource::Instance().HasLevelItemBuff(itemID)) return SetType(Type::InfiniteBuff);
  HandleItemTypeNoBuff();
}

void EnterLevelSelectItemCellCtrl::SetType(Type value) {
  // The state is stored first because IsChosen, used just below, reads it.
  s_type = value;
  noSelectBg->SetActive(!IsChosen());
  selectBg->SetActive(IsChosen());
  addIcon->SetActive(value == Type::NotOwn);
  itemCountBg->SetActive(value == Type::NoSelect);
  selectIcon->SetActive(value == Type::Select);
  infiniteBuffBg->SetActive(value == Type::InfiniteBuff);
}

void EnterLevelSelectItemCellCtrl::HandleItemTypeNoBuff() {
  const int count = corvane::Player::Instance().GetLevelItemCountByID(mItemID);
  itemCount->text = std::to_string(count);
  // With 2 in stock the cell shows "2" and is not selected; with 0 it shows the add icon instead.
  SetType(count > 0 ? Type::NoSelect : Type::NotOwn);
}

void EnterLevelSelectItemCellCtrl::OnClickBgBtn() {
  // An infinite buff can't be deselected by a tap, and a cell without an item does nothing.
  if (mItemID == 0 || s_type == Type::InfiniteBuff) return;
  if (s_type == Type::NotOwn) {
    Bus::Broadcast("VIEW_AD_FOR_ITEM", mItemID, itemIcon->sprite, 1);
  } else {
    SetType(s_type == Type::Select ? Type::NoSelect : Type::Select);
  }
  Bus::Broadcast("USEITEM_CLOSE_GUIDE");
}

void EnterLevelSelectItemCellCtrl::ShowSelectItem(int itemID) {
  if (itemID != mItemID) return;
  // The recount refreshes the number but leaves the cell unselected, so Select has to be set after
  // it.
  HandleItemTypeNoBuff();
  SetType(Type::Select);
}

void EnterLevelSelectItemCellCtrl::UpdateinfiniteBuffBgTimer(int itemID, std::string text) {
  if (itemID == mItemID && s_type == Type::InfiniteBuff) infiniteTimerText->text = std::move(text);
}

void EnterLevelSelectItemCellCtrl::InfiniteBuffBgTimerEnd(int itemID) {
  if (itemID == mItemID && s_type == Type::InfiniteBuff) HandleItemTypeNoBuff();
}
