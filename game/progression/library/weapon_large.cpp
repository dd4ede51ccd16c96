/*
 * Shows one weapon in detail, with its grade, price, main attribute, part marks and the buttons
 * that fit its state. weaponType and weaponDataIndex pick the weapon, and each change of them goes
 * through FastSwitching to UpdateShow, which redraws everything. Equipping, upgrading and going
 * elsewhere are left to callbacks set by the owner. Upgrades animate the bar first and redraw
 * afterwards, while rewarded adverts run under a timeout with the upgrade button locked.
 */
#include "game/progression/library/weapon_large.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/attributes/attribute_info.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/progression/shop/property_progress_cell_ctrl.h"
#include "game/rewards/draw/draw_widgets.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/animation/waiting_spin.h"
#include "game/ui/effects/delay_disable.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::AdManager;
using corvane::Player;
using engine::RectTransform;
using engine::Tween;

ENGINE_REGISTER(WeaponLarge);

namespace {

constexpr std::string_view kAdvertFailed = "PLEASE TRY AGAIN LATER";

// Gives the bar's fill from the first attribute: level 3 of 10 is 0.3. No attributes give an empty
// bar, and a maximum of 0 gives a full one.
float LevelShare(const WeaponLarge::WeaponData& weapon) {
  if (weapon.attributeList.empty()) return 0;
  const auto& main = weapon.attributeList.front();
  return main.maxLevel > 0 ? static_cast<float>(main.currentLevel) / static_cast<float>(main.maxLevel) : 1;
}

// Adds the gain of the next level in green, with the next value cut to a whole number: a current
// 40 and a next 46.8 read "40 [+6]". At the top level only the value is shown, so no level beyond
// it is looked up.
std::string ValueText(const WeaponLarge::WeaponData::Attribute& attribute) {
  if (attribute.isStrengthenOver()) return std::to_string(attribute.currentValue);
  const float next = Player::Instance().GetAttributeInfo(attribute.attributeID, attribute.currentLevel + 1).value;
  return engine::Format("{0}<color=#00ff00> [+{1}]</color>", attribute.currentValue,
                        static_cast<int>(next) - attribute.currentValue);
}

}  // namespace

bool WeaponLarge::WeaponData::isStrengthenOver() const {
  // An empty list also counts as finished, which hides the upgrade button for a weapon without
  // attributes.
  return std::ranges::all_of(attributeList, [](const Attribute& one) { return one.currentLevel >= one.maxLevel; });
}

void WeaponLarge::OnCreate() {
  // Kept because OnWeaponStateChange moves the button, and its laid-out x is needed to move it
  // back.
  m_equipmentButtonLocalPosition = RectTransform::Of(m_equipmentButton->Object()).AnchoredPosition();
  adLoading->SetActive(false);
  m_equipmentButton->clicked.Add(this, [this] {
    if (ClickEquipment) ClickEquipment(weaponType, weaponDataIndex);
  });
  m_updateAttribute->clicked.Add(this, [this] {
    // The shortage flag goes along, so the handler can tell a purchase from one the player cannot
    // afford.
    if (ClickUpdate) ClickUpdate(weaponType, weaponDataIndex, insufficientGold);
  });
  m_leftArrow_Button->clicked.Add(this, [this] { Browse(-1); });
  m_rightArrow_Button->clicked.Add(this, [this] { Browse(1); });
  m_goto_Button->clicked.Add(this, [this] {
    Qel::Sound::PlayClick();
    if (ClickGoto) ClickGoto(CurrentData().weaponID);
  });
}

// Does no range check of its own: UpdateShow hides the left arrow on the first weapon and the
// right one on the last.
void WeaponLarge::Browse(int step) {
  Qel::Sound::PlayClick();
  FastSwitching(weaponType, weaponDataIndex + step);
}

void WeaponLarge::FastSwitching(int weaponClass, int index) {
  weaponType = weaponClass;
  weaponDataIndex = index;
  UpdateShow();
}

void WeaponLarge::UpdateShow() {
  WeaponData& weapon = CurrentData();
  m_levelImage->sprite = GradeBadge(*Tables().GetWeaponByid(weapon.weaponID));
  m_nameText->text = Translated(weapon.name);
  m_cost->text = std::to_string(weapon.currentCost);
  ShowAttribute(weapon);
  UpdateInsufficientGold();
  OnWeaponStateChange(weapon);
  m_leftArrow_Button->Object().SetActive(weaponDataIndex > 0);
  m_rightArrow_Button->Object().SetActive(weaponDataIndex + 1 < std::ssize(weaponDataArray[weaponType]));
  // Sent last, so listeners find the panel already showing the new weapon.
  if (WeaponChangeEvent) WeaponChangeEvent(weapon.weaponID);
}

void WeaponLarge::ShowAttribute(WeaponData& weapon) {
  constexpr float kWidthPerPart = 120, kBarHeight = 60;
  // The list is emptied as it is taken, so the marks added below belong to the current weapon
  // alone.
  for (const ObjectRef& mark : std::exchange(cellList, {})) mark->Destroy();
  for (const corvane::WeaponPartDefine& row : Tables().WeaponPart) {
    // Keyed by equip level. The first row for a level wins, and since the map stays with the
    // weapon, showing it again adds nothing.
    if (row.weaponID == weapon.weaponID) weapon.parts.try_emplace(row.equipLevel, &row);
  }
  const int count = static_cast<int>(weapon.parts.size());
  // The bar grows with the parts: four of them make it 480 wide.
  const float barWidth = kWidthPerPart * static_cast<float>(count);
  RectTransform::Of(attributeSlider->Object()).SetSize({barWidth, kBarHeight});
  attributeSlider->Object().SetActive(count > 0);
  attributeSlider->SetValue(LevelShare(weapon));
  attributeInfo->Parent()->SetActive(!weapon.attributeList.empty());
  // Everything below reads the first attribute, so an empty list has to stop here.
  if (weapon.attributeList.empty()) return;
  for (int i = 0; i < count; ++i) AddPartMark(weapon, i, barWidth);
  attributeValue->text = ValueText(weapon.attributeList.front());
}

void WeaponLarge::AddPartMark(const WeaponData& weapon, int index, float barWidth) {
  // Part levels count from 1 while index counts from 0. A gap in the levels leaves that mark out.
  const auto found = weapon.parts.find(index + 1);
  if (found == weapon.parts.end()) return;
  const corvane::WeaponPartDefine& part = *found->second;
  const bool named = !part.gameObjectName.empty();
  // The two kinds of icon name also differ in the suffix of their grey version: "_gray" for a
  // named part, "Gray" for one built from the part type.
  const std::string icon = named ? part.gameObjectName : engine::Format("WeaponIcon0{0}", part.partType);
  const ObjectRef mark = cellList.emplace_back(progressCellPrefab->Instantiate(progressList));
  mark->Get<propertyProgressCellCtrl>()->InitData(
      index, weapon.attributeList.front().currentLevel, &part, static_cast<int>(weapon.parts.size()), barWidth,
      m_weaponPartIcon->GetSprite(icon), m_weaponPartIcon->GetSprite(icon + (named ? "_gray" : "Gray")));
}

void WeaponLarge::UpdateInsufficientGold() {
  constexpr engine::Color kShortColour{1, 0, 0};
  insufficientGold = Player::Instance().Dollars() < CurrentData().currentCost;
  // An advert is offered only when gold is short and the day's count is above 0. With 300 against
  // a cost of 500, a count of 2 swaps the price for the advert icon, and a count of 0 shows the
  // price in red.
  const bool byAdvert = insufficientGold && Player::Instance().GetAdDayCount() > 0;
  adIcon->SetActive(byAdvert);
  goldIcon->SetActive(!byAdvert);
  m_cost->Object().SetActive(!byAdvert);
  m_cost->colour = insufficientGold ? kShortColour : engine::kWhite;
}

void WeaponLarge::OnWeaponStateChange(const WeaponData& weapon) {
  // WeaponState::Unlock stands for a weapon that is still locked, as the level tip below shows.
  const bool locked = weapon.weaponState == WeaponState::Unlock;
  const bool byAdvert = locked && weapon.canLookADGet;
  attributeInfo->SetActive(!locked);
  lockTips->text =
      locked ? engine::Format(Translated("Lv.{0} Unlock"), Tables().GetWeaponByid(weapon.weaponID)->unlockLevel) : "";
  // A locked weapon that an advert can give shows the goto button in place of the level tip.
  lockTips->Object().SetActive(!byAdvert);
  m_goto_Button->Object().SetActive(byAdvert);
  equipedObj->SetActive(weapon.weaponState == WeaponState::Equipped);
  m_equipmentButton->Object().SetActive(weapon.weaponState == WeaponState::CanEquipped);
  m_updateAttribute->Object().SetActive(!locked && !weapon.isStrengthenOver());

  // The equip button and the equipped sign share one spot: beside the upgrade button when
  // IsCanUpdate() holds, otherwise at x 0.
  const engine::Vec2 place{IsCanUpdate() ? m_equipmentButtonLocalPosition.x : 0, m_equipmentButtonLocalPosition.y};
  RectTransform::Of(*equipedObj).SetAnchoredPosition(place);
  RectTransform::Of(m_equipmentButton->Object()).SetAnchoredPosition(place);
}

// The weapon data must already hold the new level: the bar runs from the value still on display to
// the share of that level, and only then does PlayLevelUp redraw the rest.
void WeaponLarge::DelayUpdateShow(ObjectRef mount) {
  constexpr float kFillSeconds = 0.5f;
  const auto fill = [this](float value) { attributeSlider->SetValue(value); };
  Tween::Value(this, attributeSlider->Value(), LevelShare(CurrentData()), kFillSeconds, fill)
      .On(&Object())
      .Then(this, [this, mount] { PlayLevelUp(mount); });
}

void WeaponLarge::PlayLevelUp(ObjectRef mount) {
  constexpr float kPunchScale = 1.2f, kPunchSeconds = 0.1f;
  Tween::Scale(attributeInfo, kPunchScale, kPunchSeconds).Eased(engine::Ease::InOutBounce).Then(this, [this] {
    Tween::Scale(attributeInfo, 1, kPunchSeconds);
  });
  UpdateShow();
  // The effect is created on the first level-up, under that call's mount, and reused afterwards.
  if (!levelUpEffectScript) levelUpEffectScript = levelUpEffectPrefab->Instantiate(mount)->Get<DelayDisable>();
  levelUpEffectScript->PlayEff({}, nullptr, true);
}

void WeaponLarge::OpenAD(std::function<void()> onSuccess) {
  constexpr float kTimeoutSeconds = 3;
  // The active loading sign doubles as the busy flag, so a second request is ignored until
  // ShowAdWait(false).
  if (adLoading->IsActive() || !AdManager::IsInitialized()) return;
  const auto giveUp = [this] {
    AdManager::instance->CancelRewardedAdLoadAndPlay();
    ShowAdWait(false);
    AlertTips::ShowTips(kAdvertFailed);
  };
  const auto answer = [this, onSuccess](bool success, const std::string&, int) {
    // The answer may arrive after the panel is gone, so this comes before any member is touched.
    if (!IsAlive()) return;
    // Stops the timeout, which would otherwise cancel the advert and report a failure after an
    // answer had come.
    m_AdCor.Stop();
    ShowAdWait(false);
    if (!success) return AlertTips::ShowTips(kAdvertFailed);
    onSuccess();
    corvane::KPTExt::LogRewardedAd(corvane::KPTExt::REWARDEDAD_TAG_Gold, corvane::RewardedAdType::GetGold);
  };
  // The sign and the timer are set up before the request, so even an immediate answer finds both
  // to clear.
  ShowAdWait(true);
  m_AdCor = corvane::Game::DelayedCall(this, giveUp, kTimeoutSeconds);
  AdManager::instance->LoadAndShowRewardedAd({this, answer}, kTimeoutSeconds);
}

void WeaponLarge::ShowAdWait(bool waiting) {
  adLoading->SetActive(waiting);
  m_updateAttribute->interactable = !waiting;
  // Ends the earlier spin in both cases, so a new wait does not stack a second one on the sign.
  Tween::CancelOn(adLoading);
  if (waiting) SpinWhileWaiting(adLoading);
}

void WeaponLarge::OpenGuide(GuideType type) {
  // Indexed by the value of GuideType, so the order here must match the order of that enum.
  const engine::Ref<engine::Button> targets[] = {m_leftArrow_Button, m_rightArrow_Button, m_updateAttribute,
                                                 m_equipmentButton};
  const engine::SceneObject& target = targets[static_cast<int>(type)]->Object();
  m_guideHand->SetActive(true);
  m_guideHand->SetPosition(target.PointToWorld({RectTransform::AreaOf(target).Center(), 0}));
  // A negative x scale mirrors the hand for the right arrow.
  m_guideHand->SetLocalScale({type == GuideType::RightArrow ? -1 : 1, 1, 1});
}
