/*
 * Shows cards for received items, lets each play its face clip and then flies it to its place on
 * the screen. Bullets use their one original card, while other items get copies in grid slots, so
 * InitPos has to lay out the slots first. Each landing raises curindex, and when that reaches
 * maxCount, OnFrame reports completion and destroys the popup.
 */
#include "game/rewards/item_tips/ui_get_tips.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/draw_widgets.h"

using engine::Tween;
using engine::Vec3;
using Qel::Sound::SoundManager;

namespace {

engine::Asset<engine::Sprite> Icon(std::string_view atlasPath, std::string_view name) {
  const auto atlas = engine::Resources::Load<engine::Atlas>(atlasPath);
  return atlas ? atlas->GetSprite(name) : nullptr;
}

engine::Asset<engine::Sprite> PictureOf(const UIGetItem& item) {
  if (item.type == GetItemType::AddMateEquipment) {
    const auto* row = Tables().GetMateEquipmentByID(item.itemId);
    return row ? Icon("SpriteAtlas/MateIcon", row->iconName) : nullptr;
  }
  if (item.type == GetItemType::AddLevelItem) {
    const auto* row = Tables().GetLevelItemByID(item.itemId);
    return row ? Icon("SpriteAtlas/ItemIcon", row->itemIcon) : nullptr;
  }
  // Every remaining type is looked up as a weapon.
  return WeaponDiagram(item.itemId);
}

void ShowPicture(engine::SceneObject& card, const UIGetItem& item) {
  const auto image = card.Child("Face/Picture")->Get<engine::Image>();
  image->sprite = PictureOf(item);
  // Without a table row or atlas there is no sprite, and the image is switched off instead of
  // showing empty.
  image->SetEnabled(static_cast<bool>(image->sprite));
}

}  // namespace

ENGINE_REGISTER(UIGetTips);

void UIGetTips::FlyBullets(int count, Vec3 to, engine::Action<> then) {
  const auto tips = engine::Spawn("UnPack/UIGetTips")->Get<UIGetTips>();
  // A single landing completes this popup, and the bullet card takes no slot, so InitPos is not
  // needed.
  tips->maxCount = 1;
  tips->OnComplete = std::move(then);
  tips->OnInIt({count, 0, GetItemType::AddBullet}, to, {}, {}, {});
}

void UIGetTips::OnCreate() {
  for (const Card& card : {goBulletItem, goWeaponItem, goMateItem, goWeapon}) card->SetActive(false);
}

void UIGetTips::OnFrame() {
  // Until the first card lands the popup stays, whatever maxCount is.
  if (curindex == 0 || curindex < maxCount) return;
  OnComplete();
  UIManager::OnItemsGetComplete();
  Object().Destroy();
}

void UIGetTips::InitPos(int count) {
  // Centres the first row, and later rows start at the same left edge. With a spacing of 100 and 4
  // columns, 3 cards stand at -100, 0 and 100; 6 cards start at -150, and the fifth begins the
  // second row there.
  const float left = -spacingX * static_cast<float>(std::min(count, columnCount) - 1) / 2;
  for (int i = 0; i < count; ++i) {
    slots.emplace_back(left + spacingX * (i % columnCount), heightY - spacingY * (i / columnCount + 1));
  }
}

void UIGetTips::OnInIt(const UIGetItem& item, Vec3 endPos_bullet, Vec3 endPos_Weapon, Vec3 endPos_Mate,
                       Vec3 endPos_Item) {
  if (item.type == GetItemType::AddBullet) {
    goBulletItem->Child("Face/Count")->Get<engine::Text>()->text = engine::Format("+{0}", item.count);
    return Launch(goBulletItem, endPos_bullet, {.move = 0.2f, .shrink = 0, .spin = 0});
  }
  const bool forWeapon = item.type == GetItemType::AddWeaponEquipment;
  const Card card = PutInNextSlot(forWeapon ? *goWeaponItem : *goMateItem);
  ShowPicture(*card, item);
  const Vec3 home = forWeapon ? endPos_Weapon : item.type == GetItemType::AddLevelItem ? endPos_Item : endPos_Mate;
  Launch(card, home, {.move = 0.6f, .shrink = 0.9f, .spin = 30});
}

void UIGetTips::OnInitWeapon(const UIGetItem& item) {
  const Card card = PutInNextSlot(*goWeapon);
  // The item's own type is replaced by Other so that PictureOf treats the id as a weapon's.
  ShowPicture(*card, {.itemId = item.itemId, .type = GetItemType::Other});
  // Launch expects a screen point, so the marker's world position is converted first.
  const engine::Vec2 home = Get<engine::Canvas>()->WorldToScreen(weaponEndPos->Position());
  Launch(card, Vec3(home, 0), {.move = 0.5f, .shrink = 0.8f, .spin = 50});
}

UIGetTips::Card UIGetTips::PutInNextSlot(const engine::SceneObject& original) {
  const Card card = original.Instantiate(mTransContent);
  // tempIndex holds the slot used last, so it is raised before the lookup. There must be at least
  // as many slots as copied cards.
  card->Get<engine::RectTransform>()->SetAnchoredPosition(slots.at(++tempIndex));
  return card;
}

void UIGetTips::Launch(Card card, Vec3 screenPoint, Flight flight) {
  constexpr float kHundredTurns = -36000;
  const Vec3 target(engine::ScreenToLocal(Object(), engine::Vec2(screenPoint)).value_or(engine::Vec2()), 0);
  card->SetActive(true);
  if (curindex == 0) SoundManager::Instance().Play("SE_SCORE_SHOW");
  Tween::Delay(this, card->Child("Face")->Get<engine::ClipPlayer>()->Length("MGetItemAni"), [=, this] {
    // The spin value is the time for a hundred turns: 30 averages 1200 degrees a second. The loop
    // goes on for as long as the card exists.
    if (flight.spin > 0) Tween::Spin(card, engine::kForward, kHundredTurns, flight.spin).Loop();
    // For the copied cards the shrink outlasts the move, 0.9 against 0.6, so a card arrives before
    // it has shrunk to nothing.
    if (flight.shrink > 0) Tween::Scale(card, 0.0f, flight.shrink);
    Tween::MoveLocal(card, target, flight.move).Then(this, [=, this] { OnArrived(card); });
  }).On(card);  // A card that went with its screen before it flew has nowhere to go.
}

void UIGetTips::OnArrived(Card card) {
  constexpr float kBulletsShrink = 0.1f;
  if (curindex++ == 0) SoundManager::Instance().Play("SE_RESULT_TROPHY");
  // Copies vanish on arrival. The bullet card flew with a shrink of 0, at full size, so it shrinks
  // here first.
  if (card != goBulletItem) return card->Destroy();
  Tween::Scale(card, 0.0f, kBulletsShrink).Then(this, [card] { card->Destroy(); });
}
