/*
 * Dresses the icons of lasting level items with a sprite, a multiplier badge or a timer mask, and
 * animates them with tweens. The Init methods each prepare an icon for one use, and the
 * slow-motion ones also rely on the children "Bg" and "Mask". The gold badge is a separate
 * component that picks a sprite by number and pops up whenever it is enabled.
 */
#include "game/hud/items/battle_item_icon.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/constants.h"
#include "game/data/tables/data_manager.h"

using engine::Tween;

ENGINE_REGISTER(BattleItemIcon);
ENGINE_REGISTER(GoldItemIconUIClass);

void BattleItemIcon::InitShowData(int itemID, const engine::Atlas& atlas) {
  const engine::Vec2 kGoldSize{91, 63};
  const Constants::LevelItemType type{itemID};
  if (type == Constants::LevelItemType::TargetDoubleScore) {
    itemIcon->sprite = atlas.GetSprite("BattleSkillScore");
    itemIcon->SetNativeSize();
    ShowBadge(2);
  } else if (type == Constants::LevelItemType::DoubleGold) {
    itemIcon->sprite = atlas.GetSprite("BattleSkillGold");
    itemIcon->Transform().SetSize(kGoldSize);
    // The cast drops any fraction, so a multiplier of 3.7 shows the badge for 3.
    ShowBadge(static_cast<int>(corvane::CacheDataClass::GetCurrencyMagnification()));
  }
}

void BattleItemIcon::InitRollerShowData(const engine::Atlas& atlas) {
  itemIcon->sprite = atlas.GetSprite("BattleSkillGold");
  itemIcon->SetNativeSize();
  // Knows only two outcomes: exactly 2 shows 2, and anything else shows 3.
  ShowBadge(corvane::RollerAttributeData::Instance().currencyMagnification == 2 ? 2 : 3);
}

void BattleItemIcon::ShowBadge(int multiplier) {
  const std::pair<int, std::string_view> badges[] = {
      {2, "ImageTwo"}, {3, "ImageThree"}, {4, "ImageFour"}, {5, "ImageFive"}};
  // There are badges only for 2 to 5. Any other number falls back to 2, so 7 shows "ImageTwo".
  if (multiplier < 2 || multiplier > 5) multiplier = 2;
  // Sets all four children, which also clears a badge left from an earlier use of the icon.
  for (const auto& [number, name] : badges) Object().Child(name)->SetActive(number == multiplier);
}

void BattleItemIcon::InitSlowDownShowData(int itemID, const engine::Atlas& atlas, engine::GroupAlpha& group) {
  constexpr float kDimAlpha = 0.5f;
  ShowItem(itemID, atlas);
  Object().Child("Bg")->SetActive(true);
  Object().Child("Mask")->SetActive(true);
  // The throb repeats until it is cancelled on the group's object, as
  // ItemUseUIClass::SlowDownDepletion does.
  Tween::Alpha(&group.Object(), kDimAlpha, 1).PingPong();
}

void BattleItemIcon::SlowDownPlay(float value) { Object().Child("Mask")->Get<engine::Image>()->fillAmount = value; }

void BattleItemIcon::SlowHide() {
  constexpr float kSwell = 1.2f, kSeconds = 0.3f;
  // Swells for 0.3 seconds and then shrinks to nothing for another 0.3. The icon is only scaled to
  // zero here, not returned to the pool.
  Tween::Scale(&Object(), kSwell, kSeconds).Then(this, [this] { Tween::Scale(&Object(), 0, kSeconds); });
}

void BattleItemIcon::InitData(int itemID, const engine::Atlas& atlas,
                              engine::Ref<engine::SceneObject> targetParentPos) {
  ID = itemID;
  targetPos = std::move(targetParentPos);
  ShowItem(itemID, atlas);
}

void BattleItemIcon::ShowItem(int itemID, const engine::Atlas& atlas) {
  const auto* row = Tables().GetLevelItemByID(itemID);
  // An ID without a table row clears the sprite instead of keeping the previous item's picture.
  itemIcon->sprite = row ? atlas.GetSprite(row->itemIcon) : nullptr;
}

void BattleItemIcon::Fly(engine::Ref<engine::SceneObject> item, const engine::SceneObject& target,
                         engine::Action<> callback) {
  constexpr float kFlightSeconds = 0.3f, kShrinkSeconds = 0.1f;
  // The lambda holds its own reference to the item through both tweens. The callback comes after
  // the flight and the shrinking, about 0.4 seconds in all.
  Tween::Move(item, target.Position(), kFlightSeconds).Then(nullptr, [item, callback] {
    Tween::Scale(item, 0, kShrinkSeconds).Then(nullptr, callback);
  });
}

void GoldItemIconUIClass::OnEnable() {
  constexpr float kPopSeconds = 0.1f;
  // Scale starts from zero on each enabling, so the pop plays again when the badge is reused.
  Object().SetLocalScale(0);
  Tween::Scale(&Object(), 1, kPopSeconds);
}

void GoldItemIconUIClass::SetCount(int count) {
  // The number fills the pattern's placeholder: with the default pattern, 3 gives
  // "enter_reward_x3".
  countImage->sprite = GlobalDataSource::Instance().BattleAtlas()->GetSprite(engine::Format(s_spriteName, count));
}
