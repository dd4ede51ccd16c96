/*
 * Looks up an item's picture and the player's stock of it; an id without a row clears the picture,
 * and the count is written only for a stock above 0.
 */
#include "game/ui/cards/item_icon_ctrl.h"

#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"

ENGINE_REGISTER(ItemIconCtrl);

void ItemIconCtrl::InitData(int itemID, const engine::Atlas& atlas) {
  const auto* row = Tables().GetLevelItemByID(itemID);
  itemIcon->sprite = row ? atlas.GetSprite(row->itemIcon) : nullptr;
  const int stock = corvane::Player::Instance().GetLevelItemCountByID(itemID);
  if (stock > 0) itemCount->text = fmt::format("x{}", stock);
}
