/*
 * Holds the item a cell is currently bound to and hides the cell when there is none.
 */
#include "game/ui/lists/scrollable_cell.h"

#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/hud/currency/currency_ani_ctrl.h"

ENGINE_REGISTER(ScrollableCell);

void ScrollableCell::Init(engine::Ref<ScrollableAreaController> owner, std::any data, int index) {
  controller = std::move(owner);
  dataObject = std::move(data);
  dataIndex = index;
  // Runs on every binding, so a reused cell also reappears.
  if (deactivateIfNull) Object().SetActive(dataObject.has_value());
}

void ScrollableCell::OnInit() { currencyAniCtrl = engine::Scenes::FindFirst<CurrencyAniCtrl>(); }
