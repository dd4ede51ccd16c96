/*
 * Builds and refreshes two kinds of kill icon on pooled widgets, with numbers taken from
 * BattleDataSource. CreateAll makes a head for each required kill, and Create makes a single
 * counter; both fill in the fixed content first and then set the progress. Later progress comes in
 * through UpdateShow and UpdateText.
 */
#include "game/hud/conditions/kill_condition_icons.h"

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/targets/conditions/condition_manager.h"

namespace {

// Null means that the table has no row or no icon name for the target. InitData then uses the
// "target" sprite, and DrawHeadsAhead passes over it.
engine::Asset<engine::Sprite> HeadOf(int targetType) {
  const auto* row = Tables().GetTargetTypeByID(targetType);
  if (!row || row->icon.empty()) return nullptr;
  return GlobalDataSource::Instance()
      .GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::AnimalIcon)
      ->GetSprite(row->icon);
}

}  // namespace

AnimalHeadIconData_UI::AnimalHeadIconData_UI(engine::Ref<engine::SceneObject> root)
    : root(root), articLeSprite(root->Child("icon")->Get<engine::Image>()), item(root->Child("item")) {}

std::vector<AnimalHeadIconData_UI> AnimalHeadIconData_UI::CreateAll(engine::Ref<engine::SceneObject> parent) {
  std::vector<AnimalHeadIconData_UI> icons;
  for (const auto& condition : BattleDataSource::Instance().KillConditions()) {
    for (int kill = 0; kill < condition->number; ++kill) {
      AnimalHeadIconData_UI& icon = icons.emplace_back(PopWidget(Ludra::UITag::AnimalHeadIcon, parent));
      icon.InitData(HeadOf(condition->targetType));
      // Of 3 kills with 1 made, the first head is pale and two stay full. The update is forced
      // because isOver starts false, and an unmade kill would otherwise leave a pooled widget with
      // its earlier look.
      icon.UpdateShow(kill < condition->currentNumber, true);
    }
  }
  return icons;
}

void AnimalHeadIconData_UI::DrawHeadsAhead() {
  for (const auto& condition : BattleDataSource::Instance().KillConditions()) {
    if (const auto head = HeadOf(condition->targetType)) head->PrepareTexture();
  }
}

void AnimalHeadIconData_UI::InitData(engine::Asset<engine::Sprite> sprite) {
  articLeSprite->sprite = sprite ? sprite : engine::Resources::Load<engine::Sprite>("target");
}

void AnimalHeadIconData_UI::UpdateShow(bool isOver, bool isForcedUpdate) {
  constexpr float kPale = 0.5f;
  // The exchange stores the new state and hands back the old one, so an unchanged icon is not
  // redrawn.
  if (std::exchange(this->isOver, isOver) == isOver && !isForcedUpdate) return;
  articLeSprite->SetAlpha(isOver ? kPale : 1);
  item->SetActive(isOver);
}

AnimalOrganIconData_UI::AnimalOrganIconData_UI(engine::Ref<engine::SceneObject> root)
    : root(root),
      explanatoryText(root->Child("explanatoryText")->Get<engine::Text>()),
      killText(root->Child("explanatoryText/killNumberItem")->Get<engine::Text>()),
      s_locationImage(root->Child("explanatoryText/LocationIcon")->Get<engine::Image>()),
      item(root->Child("explanatoryText/Item")) {}

AnimalOrganIconData_UI AnimalOrganIconData_UI::Create(engine::Ref<engine::SceneObject> parent, Location location) {
  AnimalOrganIconData_UI icon(PopWidget(Ludra::UITag::AnimalOrganIcon, parent));
  int killed = 0, needed = 0;
  BattleDataSource::Instance().GetKillCount(killed, needed);
  // InitData comes first, because UpdateText builds the sprite's name from the location that it
  // stores.
  icon.InitData(location);
  icon.UpdateText(killed, needed);
  return icon;
}

void AnimalOrganIconData_UI::InitData(Location location) {
  s_locationType = location;
  explanatoryText->text = ConditionManager::Instance().describe;
}

void AnimalOrganIconData_UI::UpdateText(int current, int total) {
  // At 1/2 the number shows and the sprite's name ends in "Gray". At 2/2 the number is hidden, the
  // item object appears and the plain name is used.
  const bool done = current >= total;
  killText->text = engine::Format("{0}/{1}", current, total);
  killText->Object().SetActive(!done);
  item->SetActive(done);
  s_locationImage->sprite =
      GlobalDataSource::Instance().BattleAtlas()->GetSprite(engine::EnumName(s_locationType) + (done ? "" : "Gray"));
}
