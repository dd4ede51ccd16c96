/*
 * Fills in a reward card and animates its count. An InitBy method comes first and ends either in
 * ShowFragments, which sets the counts for the progress bar, or in ShowPlainReward, which hides
 * the bar and shows just an amount. PlayAddAnimation then runs the bar from `preCount` to
 * `targetCount`, and OnAddCount moves both on when the reward grows.
 */
#include "game/ui/cards/card_item.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(CardItem);

namespace {

constexpr engine::Color textBlueColor = engine::Color::FromBytes(146, 215, 255);
constexpr engine::Color textGreenColor = engine::Color::FromBytes(116, 248, 169);

void ShowFromAtlas(engine::Image& picture, std::string_view atlasPath, std::string_view name) {
  picture.Object().SetActive(true);
  if (const auto atlas = engine::Resources::Load<engine::Atlas>(atlasPath)) picture.sprite = atlas->GetSprite(name);
}

}  // namespace

// Hides the parts that only some cards use. The InitBy methods and ShowComplete turn on what they
// need, so this has to run before them.
void CardItem::OnCreate() {
  for (const auto& picture : {levelImg, gunIcon, goldIcon, equipmentIcon, talentPointIocn}) {
    picture->Object().SetActive(false);
  }
  itemBg->SetActive(false);
  goPressGreen->SetActive(false);
  goldCountText->Object().SetActive(false);
  textName->colour = textBlueColor;
}

// The id must be in the table, and the row's grade must be an index into `mLvSprites`, as `at`
// throws otherwise.
void CardItem::InitByWeaponFragment(int weaponId, int held, int addCount) {
  const corvane::WeaponDefine& row = *Tables().GetWeaponByid(weaponId);
  levelImg->sprite = mLvSprites.at(row.grade);
  levelImg->Object().SetActive(true);
  gunIcon->sprite = WeaponDiagram(weaponId);
  gunIcon->Object().SetActive(true);
  ShowFragments(Translated(row.name), held, addCount, row.maxFragmentCount);
}

void CardItem::InitByEquipmentFragment(int equipmentId, int held, int addCount) {
  const auto& row = *Tables().GetMateEquipmentByID(equipmentId);
  ShowFromAtlas(*equipmentIcon, "SpriteAtlas/MateIcon", row.iconName);
  // The row's name holds the number of a text as digits; one that does not parse counts as 0.
  ShowFragments(Global::GetLanguage(engine::ParseInt(row.name).value_or(0)), held, addCount, row.maxFragmentCount);
}

// An id without a row still gives a card with its amount, but with no title or picture.
void CardItem::InitByLevelItem(int itemID, int addCount) {
  const auto* row = Tables().GetLevelItemByID(itemID);
  itemBg->SetActive(true);
  if (row) {
    ShowFromAtlas(*equipmentIcon, "SpriteAtlas/ItemIcon", row->itemIcon);
    equipmentIcon->SetNativeSize();
  }
  ShowPlainReward(row ? Global::GetLanguage(row->itemName) : std::string(), addCount);
}

void CardItem::InitByGold(int addCount) {
  goldIcon->Object().SetActive(true);
  ShowPlainReward(Translated("Gold"), addCount);
}

void CardItem::InitByTalentPoint(int addCount) {
  talentPointIocn->Object().SetActive(true);
  ShowPlainReward(Translated("Talent Points"), addCount);
}

void CardItem::ShowFragments(std::string title, int held, int addCount, int needed) {
  textName->text = std::move(title);
  maxCount = needed;
  // With 8 held, 5 added and 10 needed, the bar runs from 8 to 10 while the badge still says x5.
  preCount = engine::Clamp(held, 0, maxCount);
  targetCount = engine::Clamp(held + addCount, 0, maxCount);
  ShowAmount(addCount);
  ShowProgress(preCount);
}

void CardItem::ShowPlainReward(std::string title, int addCount) {
  // Must be set before ShowAmount, which picks the text to write by it.
  isNotFragment = true;
  textName->text = std::move(title);
  TurnGreen();
  textProgress->Object().SetActive(false);
  textCount->Object().Parent()->SetActive(false);
  goProgressBlue->SetActive(false);
  goldCountText->Object().SetActive(true);
  ShowAmount(addCount);
}

void CardItem::PlayAddAnimation(engine::Action<> callback) {
  constexpr float kCountSeconds = 0.1f;
  // A card that was full before the reward gets its complete look at once, and `callback` does not
  // run. A plain reward comes this way too, since its counts are all 0.
  if (preCount >= maxCount) return ShowComplete();
  tween =
      engine::Tween::Value(this, preCount, targetCount, kCountSeconds, [this](float count) { ShowProgress(count); });
  tween.Then(this, [this, callback] {
    if (targetCount != maxCount) return;
    ShowComplete();
    callback();
  });
}

// `addCount` is the new total, not an increase, and a total that is no higher is ignored. If the
// card went from 3 to 5 with an amount of 2, a call with 4 counts on from 5 to 5 + 4 - 2 = 7.
// ShowAmount overwrites `mAddCount`, so it must come after that sum.
void CardItem::OnAddCount(int addCount) {
  if (addCount <= mAddCount) return;
  preCount = targetCount;
  targetCount = std::min(targetCount + addCount - mAddCount, maxCount);
  ShowAmount(addCount);
  if (!isNotFragment) PlayAddAnimation();
}

void CardItem::ShowAmount(int addCount) {
  mAddCount = addCount;
  (isNotFragment ? goldCountText : textCount)->text = fmt::format("x{}", addCount);
}

// During the animation `count` is a fraction: 7.2 of 10 reads "7/10" while the bar stands at 0.72.
// If nothing is needed the bar is full, which avoids dividing by zero.
void CardItem::ShowProgress(float count) {
  textProgress->text = fmt::format("{}/{}", engine::RoundToInt(count), maxCount);
  mSlider->SetValue(maxCount > 0 ? count / maxCount : 1);
}

void CardItem::ShowComplete() {
  ShowProgress(maxCount);
  goPressGreen->SetActive(true);
  TurnGreen();
}

void CardItem::TurnGreen() {
  bgImg->sprite = bgGreen;
  textName->colour = textGreenColor;
}
