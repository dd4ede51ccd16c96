/*
 * Plays the introduction of the level items that were chosen for a battle. Start lays out a row of
 * pooled icons, and each one flies to a landing place that depends on its type. On landing, the
 * icon returns to the pool, the step last received by message runs, and HandleShowItem adds any
 * lasting display. Further messages drive the slow-motion timer, remove its tint and lift the
 * background mask when the queue is over.
 */
#include "game/hud/items/item_use_ui_class.h"

#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/items/battle_item_icon.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/rewards/draw/reward_info_contrl.h"
#include "game/ui/animation/programmed_animation.h"
#include "game/ui/framework/ui_sub_controller.h"

using Constants::LevelItemType;
using engine::Tween;
using Ludra::UIMessageContent;

namespace {

// Names the child of the root whose position ends the icon's flight. Types without a case of their
// own land at "Grenade".
std::string_view LandingPlace(LevelItemType type) {
  switch (type) {
    case LevelItemType::GunClip: return "GunClip";
    case LevelItemType::DoubleGold:
    case LevelItemType::TargetDoubleScore: return "Pos";
    case LevelItemType::SlowDown: return "SlowDown";
    case LevelItemType::ShotgunFireRange: return "RollerItemPos";
    default: return "Grenade";
  }
}

}  // namespace

ItemUseUIClass::ItemUseUIClass(Ludra::UISubController& panel, std::vector<int> itemIDs)
    : panel(panel),
      itemIDs(std::move(itemIDs)),
      root(panel.Root()->Child("ItemUseRoot")),
      BGMask(root->Child("Mask")),
      SlowMask(root->Child("../SlowMask")),
      s_spriteAtlas(GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon)) {
  // Listening starts at construction, so steps can arrive before Start. The handlers capture
  // `this`, so this object must outlive their registration.
  Listen();
}

void ItemUseUIClass::Listen() {
  using enum UIMessageContent;
  // Walks the enum by number, so the values from ItemUIOpen_GunClip to ItemUIOpen_Pistol must stay
  // consecutive, and each of those messages must carry a step.
  for (int item = static_cast<int>(ItemUIOpen_GunClip); item <= static_cast<int>(ItemUIOpen_Pistol); ++item) {
    // Only the latest step is kept; a new message replaces one that has not run yet.
    panel.AddMessage(UIMessageContent{item}, [this](engine::Action<> step) { s_callback = std::move(step); });
  }
  panel.AddMessage(Roller_CurrencyRewardUI, [this](engine::Action<> step) {
    // The step runs before the badge reads the gold multiplier, so a change made by the step is
    // shown.
    step();
    ShowGoldItemIconUI();
  });
  panel.AddMessage(UpdateSlowDownCallback, [this](float shareLeft) {
    // Slow-motion updates are ignored until the icon has been made.
    if (slowDownIcon) slowDownIcon->SlowDownPlay(shareLeft);
  });
  panel.AddMessage(UIMessageContent::SlowDownDepletion, [this] { this->SlowDownDepletion(); });
  panel.AddMessage(LevelItemUIQueueOver, [this] { BGMask->SetActive(false); });
}

void ItemUseUIClass::Start() {
  constexpr float kSpacing = 200;
  BGMask->SetActive(!itemIDs.empty());
  // Centres the row on zero: three items stand at -200, 0 and 200, and a single one at 0.
  float x = -kSpacing * (static_cast<float>(itemIDs.size()) - 1) / 2;
  for (int itemID : itemIDs) CreateShowIcon(itemID, std::exchange(x, x + kSpacing));
}

void ItemUseUIClass::CreateShowIcon(int itemID, float x) {
  const auto& row = *Tables().GetLevelItemByID(itemID);
  const LevelItemType type{row.itemType};
  const auto icon = PopWidget(Ludra::PrefabTag::ItemShowIcon, root->Child("IteamParent"), {x, 0});
  icon->SetLocalScale(0);
  icon->Child("Bg/Name")->Get<engine::Text>()->text = Global::GetLanguage(row.itemName);
  const auto show = icon->Get<Show_programmedAnimation>();
  show->icon->sprite = s_spriteAtlas->GetSprite(row.itemIcon);
  show->move_localPosition = root->Child(LandingPlace(type))->LocalPosition();
  // The icon comes from a pool and may carry the progress of an earlier flight, so it is rewound
  // before being enabled.
  show->ResetProgress();
  show->SetEnabled(true);
  show->endCallBack = {nullptr, [this, icon, itemID, type] {
                         PushWidget(icon);
                         // Applies the item before HandleShowItem, which reads multipliers that
                         // the item may have changed.
                         s_callback();
                         HandleShowItem(itemID, type);
                       }};
}

void ItemUseUIClass::HandleShowItem(int itemID, LevelItemType itemType) {
  switch (itemType) {
    case LevelItemType::SlowDown:
      // The tint appears only after a new icon has popped up. When the slot is already filled,
      // this callback is not called.
      BattleItemShow(slowDownIcon, [tint = SlowMask] {
        if (tint) tint->SetActive(true);
      }).InitSlowDownShowData(itemID, *s_spriteAtlas, *SlowMask->Get<engine::GroupAlpha>());
      break;
    case LevelItemType::TargetDoubleScore: BattleItemShow(doubleScoreIcon).InitShowData(itemID, *s_spriteAtlas); break;
    case LevelItemType::DoubleGold: ShowGoldItemIconUI(); break;
    case LevelItemType::ShotgunFireRange:
      // Without a RewardInfoContrl in the scene, the wider range has nothing to show and is
      // skipped.
      if (const auto rewardCtrl = engine::Scenes::FindFirst<RewardInfoContrl>()) {
        rewardCtrl->UseItemAddAttackRange(
            static_cast<int>(corvane::LevelItemAttributeData::Instance().shotgunFireRangeMagnification));
      }
      break;
    default: break;
  }
}

void ItemUseUIClass::ShowGoldItemIconUI() {
  const auto badge = root->Child("GoldItemIcon");
  badge->SetActive(true);
  badge->Get<GoldItemIconUIClass>()->SetCount(static_cast<int>(corvane::CacheDataClass::GetCurrencyMagnification()));
}

BattleItemIcon& ItemUseUIClass::BattleItemShow(engine::Ref<BattleItemIcon>& slot, std::function<void()> popped) {
  constexpr float kSwell = 1.2f, kSeconds = 0.1f;
  if (slot) return *slot;
  const auto icon = PopWidget(Ludra::PrefabTag::BattleItemIcon, root->Child("TargetPos"));
  icon->SetLocalScale(0);
  // Grows from 0 to 1.2 and settles at 1, with 0.1 seconds for each part, so `popped` runs after
  // about 0.2 seconds.
  Tween::Scale(icon, kSwell, kSeconds).Then(nullptr, [icon, popped] {
    Tween::Scale(icon, 1, kSeconds).Then(nullptr, [popped] {
      if (popped) popped();
    });
  });
  // Filling the slot at once, before the tweens finish, keeps a second call from taking another
  // icon.
  return *(slot = icon->Get<BattleItemIcon>());
}

void ItemUseUIClass::SlowDownDepletion() {
  if (slowDownIcon) slowDownIcon->SlowHide();
  // Ends the endless throb that InitSlowDownShowData began on this object; hiding the tint is a
  // separate step.
  Tween::CancelOn(SlowMask);
  SlowMask->SetActive(false);
}
