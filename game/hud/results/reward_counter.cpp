/*
 * Animates a reward's number in a text and, when a gold multiplier is in force, adds a floating
 * badge and a second count. ShowBonus waits, then goes through CountTo, so both share s_value, the
 * number now shown, and a new count goes on from there.
 */
#include "game/hud/results/reward_counter.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/widget/text.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/tables/constants.h"
#include "game/hud/items/battle_item_icon.h"

using engine::Tween;

namespace {

void ShowBadge(const engine::Ref<engine::SceneObject>& parent) {
  constexpr float kStartScale = 0.8f, kGrowSeconds = 0.3f, kRise = 50, kRiseSeconds = 0.5f;
  const auto badge = engine::Spawn("NEW_Prefabs/BattleItemIcon", parent);
  badge->Get<BattleItemIcon>()->InitShowData(static_cast<int>(Constants::LevelItemType::DoubleGold),
                                             *engine::Resources::Require<engine::Atlas>("SpriteAtlas/ItemIcon"));
  badge->SetLocalScale(kStartScale);
  Tween::Scale(badge, 1, kGrowSeconds);
  Tween::MoveLocalY(badge, kRise, kRiseSeconds).After(kGrowSeconds).Then(nullptr, [badge] { badge->Destroy(); });
}

}  // namespace

RewardCounter::RewardCounter(engine::Ref<engine::Text> text) : text(text) { text->text = "x0"; }

int RewardCounter::WithBonus(int number) {
  return static_cast<int>(static_cast<float>(number) * corvane::CacheDataClass::GetCurrencyMagnification());
}

void RewardCounter::CountTo(int number, float seconds, float wait) {
  count.Cancel();
  bonus.Cancel();
  const auto show = [this, from = s_value, number](float share) {
    // Truncation drops the fraction on the way, so 100 to 150 at a share of 0.25 shows 112; a
    // share of 1 gives exactly `number`.
    s_value = from + static_cast<int>(static_cast<double>(number - from) * share);
    text->text = engine::Format("x{0}", s_value);
  };
  count = Tween::Value(nullptr, 0, 1, seconds, show).After(wait).On(&text->Object());
}

void RewardCounter::ShowBonus(int number, float wait, float seconds, engine::Ref<engine::SceneObject> parent) {
  constexpr float kBonusSeconds = 2;
  if (corvane::CacheDataClass::GetCurrencyMagnification() == 1) return;
  bonus = Tween::Delay(nullptr, wait, [=, this] {
            ShowBadge(parent);
            // The wait fills what the count leaves of the two seconds: with `seconds` at 0.5 it
            // starts 1.5 after the badge and ends at 2.
            CountTo(WithBonus(number), seconds, kBonusSeconds - seconds);
          }).On(&text->Object());
}
