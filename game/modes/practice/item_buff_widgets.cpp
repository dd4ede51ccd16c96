/*
 * Shows a level item's icon and opens a tip for it on a click. The icon's button is disabled while
 * its tip is open, and the tip enables it again on closing, so an item has one tip at a time. The
 * tip keeps a reference to its item widget for that and for its words.
 */
#include "game/modes/practice/item_buff_widgets.h"

#include "engine/asset/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(ItemBuffController, OnClickBtn);
ENGINE_REGISTER(ItemTipsController, OnclickClose);
ENGINE_REGISTER(ItemBuffTips);

void ItemBuffController::OnCreate() {
  itemBtn->clicked.Add(this, [this] { OnClickBtn(); });
  level1->SetActive(false);
  level2->SetActive(false);
}

void ItemBuffController::InitData(int itemId, const std::string& icon, int level, bool showEffect) {
  constexpr float kSwell = 1.2f, kSwellSeconds = 0.3f;
  // Returning before the id is stored leaves a fresh widget at id 0, which OnClickBtn ignores.
  if (icon.empty()) return;
  mItemId = itemId;
  if (const auto atlas = engine::Resources::Load<engine::Atlas>("UI/ItemIconAtlas")) {
    itemIcon->Object().SetActive(true);
    itemIcon->sprite = atlas->GetSprite(icon);
    if (showEffect) {
      // Swells to 1.2 and returns to 1, each in 0.3 seconds; the second tween starts only when the
      // first is done.
      engine::Tween::Scale(&itemIcon->Object(), kSwell, kSwellSeconds).Then(this, [this] {
        engine::Tween::Scale(&itemIcon->Object(), 1, kSwellSeconds);
      });
    }
  }
  // Any other level leaves both marks as they were, which is hidden after OnCreate.
  if (level == 1 || level == 2) {
    level1->SetActive(level == 1);
    level2->SetActive(level == 2);
  }
}

void ItemBuffController::OnClickBtn() {
  if (mItemId <= 0) return;
  const engine::SceneObject& icon = itemIcon->Object();
  // The tip hangs from the icon's grandparent, so the parent's y is added: an offset of -80, an
  // icon at 10 and a parent at 30 give -40.
  engine::Vec3 at = mTipsOffset_v + icon.LocalPosition();
  at.y += icon.Parent()->LocalPosition().y;
  ItemTipsController::ShowItemTips(mItemId, icon.Parent()->Parent(), at, this);
  SetUsable(false);
}

void ItemBuffController::SetUsable(bool usable) { itemBtn->interactable = usable; }

void ItemTipsController::ShowItemTips(int itemID, engine::Ref<engine::SceneObject> parentTrans, engine::Vec3 pos,
                                      engine::Ref<ItemBuffController> itemBuff) {
  const auto tip = engine::Spawn(kTemplate, parentTrans);
  tip->ResetLocalPose();
  tip->SetLocalPosition(pos);
  tip->Get<ItemTipsController>()->SetItemDesc(itemID, itemBuff);
}

void ItemTipsController::SetItemDesc(int languageID, engine::Ref<ItemBuffController> itemBuff) {
  mItemBuff = itemBuff;
  // The words come from the widget's tip; without a widget or a tip, the template's own text
  // stays.
  if (itemBuff && !itemBuff->tip.empty() && message) message->text = Translated(itemBuff->tip);
}

void ItemTipsController::OnFirstFrame() {
  maskBtn->clicked.Add(this, [this] { OnclickClose(); });
}

void ItemTipsController::OnclickClose() {
  if (mItemBuff) mItemBuff->SetUsable(true);
  Object().Destroy();
}

void ItemBuffTips::OnCreate() {
  constexpr engine::Vec2 kBelow{0, -100};
  engine::RectTransform::Of(*tips).SetAnchoredPosition(kBelow);
}
