/*
 * Connects the weapon card to the saved player data and the weapon tables. On its first frame it
 * builds a rifle list and a shotgun list in the card, works out each weapon's state, hooks up the
 * card's events and the tabs, and then opens one tab. From there the card's events lead back here:
 * equipping and upgrading change the card's records and the save together, and the card is then
 * told to refresh. Positions in a `Shelf` refer to the card's sorted lists, so a list must be
 * filled and sorted before its states are read.
 */
#include "game/progression/library/weapon_large_data_injection.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/attributes/attribute_info.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/progression/library/weapon_part_show.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::Player;

ENGINE_REGISTER(WeaponLarge_DataInjection);

namespace {

using Record = WeaponLarge::WeaponData;
using State = WeaponLarge::WeaponState;
using Type = GlobalTypes::WeaponType;

// These index the card's two lists, `shelves` and `kShelfTypes` alike, so all three must keep the
// same order.
constexpr int kRifles = 0, kShotguns = 1;
constexpr Type kShelfTypes[] = {Type::Riflt, Type::Shotgun};

void Play(const std::string& sound) { Qel::Sound::SoundManager::Instance().Play(sound); }
int HighestLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel(); }

// Changes the record and the save together, so that what the card shows and what is stored stay in
// step.
void SetState(Record& weapon, State state) {
  weapon.weaponState = state;
  Player::Instance().SetWeaponInfo(weapon.weaponID, static_cast<int>(state));
}

Record RecordOf(const corvane::WeaponDefine& row) {
  Record weapon;
  weapon.weaponID = row.id;
  weapon.orderNum = row.orderNum;
  weapon.name = row.name;
  weapon.grade = row.grade;
  weapon.currentCost = row.price;
  weapon.canLookADGet = UIManager::IsAdRewardWeapon(row.id);
  // The saved level of each property picks its value, with any fraction dropped. The list keeps
  // the row's order, which decides the attribute that the card shows.
  for (const int property : row.muzzleProperties) {
    const int level = Player::Instance().GetAttributeUpdateInfo(row.id, property);
    const corvane::AttributeInfo info = Player::Instance().GetAttributeInfo(property, level);
    weapon.attributeList.push_back(
        {property, level, info.maxLevel, static_cast<int>(info.value), info.name, static_cast<int>(info.type)});
  }
  return weapon;
}

}  // namespace

// The button's children count by position: 0 is the unselected look, 1 the selected one, and 2 the
// red point that `ShowPoint` switches.
void WeaponLarge_DataInjection::ToggleSimulation::SetIsSelect(bool selected) {
  m_isSelect = selected;
  m_button->Object().ChildAt(0)->SetActive(!selected);
  m_button->Object().ChildAt(1)->SetActive(selected);
}

void WeaponLarge_DataInjection::ToggleSimulation::ShowPoint(bool shown) const {
  m_button->Object().ChildAt(2)->SetActive(shown);
}

void WeaponLarge_DataInjection::OnFirstFrame() {
  for (const int weaponClass : {kRifles, kShotguns}) {
    FillShelf(weaponClass);
    ReadStates(weaponClass);
  }
  // The tabs get their buttons here, so this must come before `OnClickTab`, which changes their
  // looks.
  BindControls();
  if (initType == Type::Shotgun || initType == Type::Machinegun) OnClickTab(kShotguns);
  // Also when the shotguns are still closed, which would leave the card blank.
  if (!shelves[kShotguns].tab.m_isSelect) OnClickTab(kRifles);
  GoldNumShow();
  m_dollatText->text = std::to_string(Player::Instance().Coins());
  UpdateWeaponCanUnlockState();
  // Best and Assign steer just the opening. After this, a tab click shows the equipped weapon.
  switchType = SwitchType::Equipment;
}

void WeaponLarge_DataInjection::FillShelf(int weaponClass) {
  auto& weapons = m_weaponLarge->weaponDataArray[weaponClass];
  for (const corvane::WeaponDefine& row : Tables().Weapon) {
    if (row.isCommon == 1 && row.grade >= 0 && Type{row.weaponType} == kShelfTypes[weaponClass]) {
      weapons.push_back(RecordOf(row));
    }
  }
  // Weapons with an equal `orderNum` keep their table order. `ReadStates` stores positions in this
  // list, so sorting it again later would make them point at other weapons.
  std::ranges::stable_sort(weapons, {}, &Record::orderNum);
}

void WeaponLarge_DataInjection::ReadStates(int weaponClass) {
  Shelf& shelf = shelves[weaponClass];
  auto& weapons = m_weaponLarge->weaponDataArray[weaponClass];
  const int inUse = Player::Instance().GetWeaponInUse(kShelfTypes[weaponClass]);
  for (int i = 0; i < std::ssize(weapons); ++i) {
    const int id = weapons[i].weaponID;
    const bool owned = Player::Instance().IsOwnWeapon(id);
    // The test for the weapon in use comes first, so that weapon is Equipped whatever `owned`
    // says.
    SetState(weapons[i], id == inUse ? State::Equipped : owned ? State::CanEquipped : State::Unlock);
    // Ends as the last owned position: with 0, 1 and 3 owned it is 3, and with none owned it stays
    // 0.
    if (owned) shelf.lastOwned = i;
    if (id == inUse) shelf.equipped = i;
    if (switchType == SwitchType::Assign && id == assignWeaponID) {
      shelf.assigned = i;
      // Leads the page to the assigned weapon's tab, as `OnFirstFrame` looks at `initType` after
      // this.
      initType = kShelfTypes[weaponClass];
    }
  }
}

void WeaponLarge_DataInjection::BindControls() {
  m_weaponLarge->WeaponChangeEvent = {this, [this](int weaponId) {
                                        ShowWeaponMode(weaponId);
                                        GuideMode();
                                      }};
  m_weaponLarge->ClickEquipment = {this, [this](int shelf, int index) { EquipmentGun(shelf, index); }};
  m_weaponLarge->ClickUpdate = {this, [this](int shelf, int index, bool poor) { OnClickUpgrade(shelf, index, poor); }};
  m_weaponLarge->ClickGoto = {this, [this](int) { OpenAdRewards(); }};
  m_closeBtn->clicked.Add(this, [this] { GotoLevel(); });
  for (const int weaponClass : {kRifles, kShotguns}) {
    ToggleSimulation& tab = shelves[weaponClass].tab;
    tab.m_button = weaponClass == kRifles ? m_btn_rifle : m_btn_shotGun;
    tab.m_button->clicked.Add(this, [this, weaponClass] { OnClickTab(weaponClass); });
    tab.SetIsSelect(false);
  }
}

void WeaponLarge_DataInjection::OnClickTab(int weaponClass) {
  constexpr int kLockedText = 60004;
  if (shelves[weaponClass].tab.m_isSelect) return;
  Play("UI_BUTTON");
  // A highest level of 4 is refused and 5 passes. On refusal the selected tab stays as it was,
  // which `OnFirstFrame` tests in order to fall back to the rifles.
  if (weaponClass == kShotguns && HighestLevel() < ShotgunOpenLevl) {
    return AlertTips::ShowTips(engine::Format(Global::GetLanguage(kLockedText), ShotgunOpenLevl));
  }
  for (const int each : {kRifles, kShotguns}) shelves[each].tab.SetIsSelect(each == weaponClass);
  m_weaponLarge->FastSwitching(weaponClass, FirstShown(weaponClass));
}

int WeaponLarge_DataInjection::FirstShown(int weaponClass) const {
  const Shelf& shelf = shelves[weaponClass];
  if (switchType == SwitchType::Best) return shelf.lastOwned;
  // A shelf without the assigned weapon still has -1 and shows its equipped one.
  return switchType == SwitchType::Assign && shelf.assigned >= 0 ? shelf.assigned : shelf.equipped;
}

void WeaponLarge_DataInjection::PutInUse(int weaponClass, int index) {
  auto& weapons = m_weaponLarge->weaponDataArray.at(weaponClass);
  Record& previous = weapons.at(std::exchange(shelves[weaponClass].equipped, index));
  // `equipped` is also 0 when no weapon was in use, and the weapon there may be locked, so only
  // one that was really Equipped is stepped down. Choosing the same weapon again steps it down
  // here and raises it again below.
  if (previous.weaponState == State::Equipped) SetState(previous, State::CanEquipped);
  Player::Instance().SetWeaponInUse(weapons.at(index).weaponID);
  SetState(weapons[index], State::Equipped);
}

void WeaponLarge_DataInjection::EquipmentGun(int weaponClass, int index) {
  Play("SE_CHANGEWEAPON");
  PutInUse(weaponClass, index);
  m_weaponLarge->UpdateShow();
}

void WeaponLarge_DataInjection::UnlockGun(int weaponClass, int index) {
  PutInUse(weaponClass, index);
  // The red points are worked out again after an unlock. The card isn't refreshed here, unlike in
  // `EquipmentGun`.
  UpdateWeaponCanUnlockState();
}

void WeaponLarge_DataInjection::OnClickUpgrade(int weaponClass, int index, bool goldShort) {
  Player& player = Player::Instance();
  const Record& weapon = m_weaponLarge->weaponDataArray[weaponClass][index];
  if (weapon.isStrengthenOver()) return;  // The button stays while the last level's bar fills.
  Play("UI_TIMERACE_ENTRYFEE");
  if (!goldShort) {
    player.SetDollars(player.Dollars() - weapon.currentCost, "UpdateAttributeEvent");
    UpdateAttributeEvent(weaponClass, index);
  } else if (player.GetAdDayCount() < 1 || HighestLevel() < GoldADOpenLevel) {
    // This destroys the page, so the refreshes at the end are skipped.
    return GotoLevel();
  } else {
    // The callback keeps the clicked shelf and position, so the upgrade goes to that weapon even
    // if the card has moved on to another. The day's ad count drops in the callback too, not at
    // the click.
    m_weaponLarge->OpenAD([this, weaponClass, index] {
      Player::Instance().ReduceAdDayCount();
      UpdateAttributeEvent(weaponClass, index);
    });
  }
  GoldNumShow();
  m_weaponLarge->UpdateInsufficientGold();
  GuideMode();
}

void WeaponLarge_DataInjection::UpdateAttributeEvent(int weaponClass, int index) {
  Player& player = Player::Instance();
  Record& weapon = m_weaponLarge->weaponDataArray.at(weaponClass).at(index);
  for (Record::Attribute& attribute : weapon.attributeList) {
    // Attributes finish separately: with one at 4 of 5 and another at 5 of 5, the first rises to 5
    // and the second is left alone.
    if (attribute.isStrengthenOver()) continue;
    const int level = ++attribute.currentLevel;
    attribute.currentValue = static_cast<int>(player.GetAttributeInfo(attribute.attributeID, level).value);
    player.SetWeaponInfo(weapon.weaponID, attribute.attributeID, level);
    TaskManager::Instance().UpdateTaskPrograss(TaskConditionType::WeaponLevelUp, weapon.weaponID);
  }
  m_weaponLarge->DelayUpdateShow(m_mountRoot);
}

void WeaponLarge_DataInjection::GotoLevel() {
  constexpr int kLastLevel = 500;
  constexpr float kPanelDelay = 0.8f;
  uiBookMarkPanel->OnClickBtnTargetPractice();
  Object().Destroy();
  const int level = std::min(HighestLevel() + 1, kLastLevel);
  // The delay has no owner and captures just the level, so it doesn't depend on the page destroyed
  // above. A highest level of 120 offers 121, and 500 offers 500 again.
  engine::Tween::Delay(nullptr, kPanelDelay, [level] {
    const auto stage = StageWrapperData::OfLevel(level);
    if (!stage->challengeData || !GameView::root) return;
    Global::SetCurrLevel(level);
    PreLevelPanel::Open(stage, StandardStartWorker(), GameView::root);
  });
}

void WeaponLarge_DataInjection::OpenAdRewards() {
  UIManager::CancelCurrCoroutine();
  engine::Spawn("UnPack/AdRewardPanel");
  Global::SetCurrLevel(0);
  uiBookMarkPanel->Object().Destroy();
  Object().Destroy();
  UIManager::HandleTempCurrency();
}

void WeaponLarge_DataInjection::GuideMode() {
  using enum WeaponLarge::GuideType;
  WeaponLarge& card = *m_weaponLarge;
  const auto& weapons = card.weaponDataArray[card.weaponType];
  // The list is sorted, so the last weapon that isn't locked counts as the best. With the states
  // Equipped, CanEquipped, Unlock it is position 1: the hand points right from position 0 and at
  // the equip button from 1. Once the best is Equipped, the hand can turn to the upgrade button,
  // if the shown weapon is equipped and the gold suffices.
  int best = static_cast<int>(weapons.size()) - 1;
  while (best >= 0 && weapons[best].weaponState == State::Unlock) --best;
  if (best >= 0 && weapons[best].weaponState == State::CanEquipped) {
    const int shown = card.weaponDataIndex;
    card.OpenGuide(best < shown ? LeftArrow : best > shown ? RightArrow : EquipButton);
  } else if (card.IsCanUpdate() && card.CurrentData().weaponState == State::Equipped && !card.insufficientGold) {
    card.OpenGuide(UpdateButton);
  } else {
    card.CloseGuide();
  }
}

void WeaponLarge_DataInjection::ShowWeaponMode(int weaponId) {
  // On the first call the current id is still 0. Old models are hidden and not destroyed, so going
  // back to a weapon reuses its model.
  if (const auto shown = m_weaponModeDic[std::exchange(m_currentWeaponID, weaponId)]) shown->SetActive(false);
  auto& model = m_weaponModeDic[weaponId];
  // A failed spawn leaves the entry empty, so the next visit to this weapon tries again.
  if (!model) model = engine::Spawn(engine::Format("{0}/{1}", m_loadWeaponPath, weaponId), m_mountRoot);
  if (!model) return;
  model->SetActive(true);
  // Runs for a reused model too, as upgrades may have earned new parts since it was last shown.
  if (const auto parts = model->Get<WeaponPartShow>()) parts->Show(weaponId);
}

void WeaponLarge_DataInjection::UpdateWeaponCanUnlockState() {
  for (const int each : {kRifles, kShotguns}) {
    shelves[each].tab.ShowPoint(Player::Instance().CanUnlocked(kShelfTypes[each]));
  }
}

void WeaponLarge_DataInjection::GoldNumShow() {
  constexpr int kThousand = 1000;
  const int dollars = Player::Instance().Dollars();
  // 1000 is written in full, while 1050 gives 1.05K, whose zero comes from the two-digit padding.
  // 12999 gives 12.99K, as digits are cut and not rounded.
  m_goldText->text = dollars <= kThousand ? std::to_string(dollars)
                                          : fmt::format("{}.{:02}K", dollars / kThousand, dollars % kThousand / 10);
}
