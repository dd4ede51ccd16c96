/*
 * Runs the popups that open before a level, with a carousel for picking the weapon. OnEnter sets
 * the title and weapon kind, lets the subclass fill its part through ShowLevel, and then builds
 * the carousel, at once or after a short wait. Each move of the carousel comes back through the
 * virtual OnWeaponChange, which refreshes the name and arrows and, for a hunt, the attribute rows.
 * On entering, HoldsBack can stop the player before the advert and the level start.
 */
#include "game/lobby/entry/popups/level_popups.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/battle/items/level_item_manager.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/map/map_view1.h"
#include "game/lobby/shell/game_bg_view.h"
#include "game/services/adverts/ad_manager.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/pools/object_pool.h"

namespace {

constexpr int kLevelText = 60013;
constexpr int kHuntText = 60016;

}  // namespace

ENGINE_REGISTER(LevelPopup, OnClickLeft, OnClickRight, OnEnterClick, OnExit);
ENGINE_REGISTER(PopAnimalLevelPanel);
ENGINE_REGISTER(PopNormalLevelPanel);

void LevelPopup::OnEnter() {
  constexpr float kLongestWait = 1, kCheckInterval = 0.02f;
  const corvane::LevelDefine& level = CurrentLevel();
  levelName->text = engine::Format(Global::GetLanguage(TitleText()), level.realID);
  useWeaponType = GlobalTypes::WeaponType{level.fittedWeapon};
  corvane::WeaponAttributeData::Instance().currentUseWeaponType = useWeaponType;
  // Has to precede BuildCarousel, whose first OnWeaponChange already updates the rows that a hunt
  // creates here.
  ShowLevel(level);
  if (GameBGView::isAddArsenal_upgradeOver) return BuildCarousel();
  Start(WaitForSceneLoad(kLongestWait, kCheckInterval));
}

engine::Routine LevelPopup::WaitForSceneLoad(float maxTime, float checkInterval) {
  // Polls the flag for about a second, roughly 50 checks 0.02 seconds apart, then builds the
  // carousel even if the flag never came up.
  for (float waited = 0; waited < maxTime && !GameBGView::isAddArsenal_upgradeOver; waited += checkInterval) {
    co_await engine::Seconds(checkInterval);
  }
  BuildCarousel();
}

void LevelPopup::BuildCarousel() {
  weaponShow.emplace(useWeaponType);
  weaponShow->moveOverEvent = {nullptr, [this] { OnWeaponChange(); }};
  // Called by hand so that the starting weapon's name and arrows appear before the carousel has
  // moved.
  OnWeaponChange();
}

void LevelPopup::Browse(int step) {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  // The carousel is empty until BuildCarousel has run, so a press during the wait only makes the
  // sound.
  if (weaponShow) weaponShow->SetCurrentIndex(weaponShow->currentIndex() + step);
}

void LevelPopup::OnWeaponChange() {
  using enum ArrowButtonState;
  weaponName->text = Translated(weaponShow->CurrentWeaponName());
  const int index = weaponShow->currentIndex(), last = weaponShow->ListCount() - 1;
  // With three weapons last is 2: index 0 allows only right, 1 both ways and 2 only left. A list
  // of one or none is tested first, since index 0 would otherwise pass for the left end and leave
  // the right arrow on.
  SetArrowButtonState(last < 1 ? Forbid : index == 0 ? OnlyRight : index == last ? OnlyLeft : Normal);
}

void LevelPopup::SetArrowButtonState(ArrowButtonState state) {
  using enum ArrowButtonState;
  buttonLeft->interactable = state == Normal || state == OnlyLeft;
  buttonRight->interactable = state == Normal || state == OnlyRight;
}

void LevelPopup::OnEnterClick() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  // Asked before the advert, so a player who is held back is not shown one first.
  if (HoldsBack()) return;
  // The callback may run after the popup has gone. It therefore holds a Ref and tests it before
  // OnExit, while entering the level does not depend on the popup.
  const auto enter = [self = engine::Ref<LevelPopup>(this)] {
    GlobalDataSource::Instance().EnterLevel(Global::currLevel());
    if (self) self->OnExit();
  };
  corvane::AdManager::instance->TryPlayInterstitialAd({nullptr, enter}, corvane::InterstitialAdType::LEVEL_BEGIN);
}

void LevelPopup::OnExit() {
  Object().Destroy();
  BattleUI_WeaponShowControll::CloseShowcase();
}

int PopAnimalLevelPanel::TitleText() const { return kHuntText; }

void PopAnimalLevelPanel::ShowLevel(const corvane::LevelDefine& level) {
  // The needs come from the battle data, not from the level passed in. They are kept as a member
  // because their states are worked out anew for each weapon.
  requireAttributes = BattleDataSource::Instance().WeaponAttributeData();
  InitAttributeItems();
}

void PopAnimalLevelPanel::InitAttributeItems() {
  for (const AttributeShowData& need : requireAttributes) {
    // One row is added for each need in the same order, which lets UpdateAttributeItems pair the
    // two lists by index.
    attributeItems.push_back(WeaponChallengeUI_ItemUI::Create("Attribute", attributeGroup, need, *attributeAtlas,
                                                              {attributeGreen, attributeYellow, attributeRed}));
  }
}

void PopAnimalLevelPanel::OnWeaponChange() {
  LevelPopup::OnWeaponChange();
  UpdateAttributeItems();
}

void PopAnimalLevelPanel::UpdateAttributeItems() {
  for (size_t i = 0; i < requireAttributes.size(); ++i) {
    // Must come first, as both calls below read the state it refreshes.
    requireAttributes[i].UpdateState();
    attributeItems[i].SetState(requireAttributes[i].state);
    attributeItems[i].UpdateIconState(requireAttributes[i].state);
  }
}

bool PopAnimalLevelPanel::HoldsBack() {
  // A single row with a warning is enough to hold the player back. A hunt without required
  // attributes passes, because all_of is true for an empty list.
  if (std::ranges::all_of(attributeItems, [](const auto& row) { return row.state() == AttributeWarning::None; })) {
    return false;
  }
  engine::Spawn("NEW_Prefabs/PopTipGragdePanel");
  MapView1::hsa = true;
  return true;
}

int PopNormalLevelPanel::TitleText() const { return kLevelText; }

void PopNormalLevelPanel::ShowLevel(const corvane::LevelDefine& level) { UpdatePropItems(level.requireItems); }

void PopNormalLevelPanel::UpdatePropItems(const std::vector<int>& propData) {
  // The backgrounds and marks are loaded once, ahead of the loop, and shared by all the slots.
  const auto load = [](std::string_view path) { return engine::Resources::Load<engine::Sprite>(path); };
  const WeaponShowUI_ItemUI::Looks looks = {load("Sprite/PropsBg 1"), load("Sprite/003"), load("Sprite/002"),
                                            load("Sprite/PropsBgChoice 1"), load("Sprite/001")};
  const auto icons = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon);
  for (const int id : propData) {
    // Slot objects are taken from the pool and then put under propGroup with their local pose
    // kept. An id listed twice gets two slots.
    const auto object = Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_Game, "PropItem"}, ItemPath);
    object->SetParent(propGroup, engine::Keep::LocalPose);
    auto& slot = propItems.emplace_back(object, engine::Action<WeaponShowUI_ItemUI&>(nullptr, OnPropItemClick));
    slot.InitData(icons->GetSprite(LevelItemManager::Instance().GetLevelItemsByID(id).itemIcon), looks);
    slot.UpdateCount(corvane::Player::Instance().GetLevelItemCountByID(id));
  }
}

void PopNormalLevelPanel::OnPropItemClick(WeaponShowUI_ItemUI& itemUI) {
  using enum WeaponShowUI_ItemUI::State;
  // In the None state a click sets the count to 1 and stops there, without toggling. Otherwise
  // clicks switch between Use and NoUse.
  if (itemUI.state() == None) return itemUI.UpdateCount(1);
  itemUI.SetState(itemUI.state() == Use ? NoUse : Use);
}
