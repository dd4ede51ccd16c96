/*
 * Serves the choice of weapons, the weapon shop's panels, spending, and a few display helpers. The
 * shop data is created at first use and reports its state changes back to
 * WeaponStorePanelStateCut, which opens the matching panel or, at None, closes the shop. The
 * weapon on show and the highlighted guide frame are remembered between calls. Progress bars are
 * animated by a countdown that outlives the call that starts it.
 */
#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/components/call_back_count_down.h"
#include "game/core/game.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/timers/timer_system_manager.h"

namespace {

using corvane::Player;
using corvane::WeaponDefine;
using Ludra::UITag;

// The controller is looked up at the moment of opening, so a delayed call that finds none does
// nothing.
void OpenPanel(UITag tag) {
  if (const auto root = Ludra::UIBaseController::Instance()) root->OpenControllerr(tag);
}

void OpenPanelSoon(UITag tag) {
  constexpr float kDelay = 0.1f;
  corvane::Game::DelayedCall(nullptr, [tag] { OpenPanel(tag); }, kDelay);
}

}  // namespace

// Lists the owned common weapons of one type by orderNum. The pointers refer to rows of the Weapon
// table and must not outlive it. currentIndex becomes the place of the weapon in use, or -1 when
// that weapon is not in the list, as when it is of another type.
std::vector<const WeaponDefine*> BattleDataSource::GetCanUseWeaponListByWeaponType(GlobalTypes::WeaponType weaponType,
                                                                                   int& currentIndex) const {
  std::vector<const WeaponDefine*> weapons;
  for (const WeaponDefine& row : Tables().Weapon) {
    const bool isListed = row.isCommon == 1 && row.grade >= 0 && GlobalTypes::WeaponType{row.weaponType} == weaponType;
    if (isListed && Player::Instance().IsWeaponOwn(row.id)) InsertSort(weapons, &row);
  }
  const int inUse = corvane::WeaponAttributeData::Instance().CurrentUseWeaponID();
  const auto found = std::ranges::find(weapons, inUse, &WeaponDefine::id);
  currentIndex = found == weapons.end() ? -1 : static_cast<int>(found - weapons.begin());
  return weapons;
}

// Expects a list that is already sorted. The weapon goes in front of the first one with a higher
// orderNum, so equal ones keep their order of arrival: a new 20 added to 10, 20, 30 lands after
// the old 20.
void BattleDataSource::InsertSort(std::vector<const WeaponDefine*>& list, const WeaponDefine* weapon) {
  const auto comesLater = [&](const WeaponDefine* other) { return other->orderNum > weapon->orderNum; };
  list.insert(std::ranges::find_if(list, comesLater), weapon);
}

std::vector<AttributeShowData> BattleDataSource::WeaponAttributeData() const {
  const corvane::LevelDefine& level = CurrentLevel();
  std::vector<AttributeShowData> needs;
  // The three lists of the level run in parallel by index. A value list shorter than
  // AttributeTypeData makes at() throw.
  for (std::size_t i = 0; i < level.AttributeTypeData.size(); ++i) {
    needs.push_back({corvane::AttributeInfo::AttributeType{level.AttributeTypeData[i]}, level.AttributeValueData.at(i),
                     level.NoEntryAttributeValueData.at(i)});
    needs.back().UpdateState();
  }
  return needs;
}

WeaponShopData& BattleDataSource::GetWeaponShopData() {
  if (!weaponShopData) {
    weaponShopData = std::make_shared<WeaponShopData>();
    // The callback holds this data source by pointer, so the data source has to outlive the shop
    // data. It is set right after creation, before a caller can change the state.
    weaponShopData->panelStateChangeEvent = {nullptr, [this](auto state) { WeaponStorePanelStateCut(state); }};
  }
  return *weaponShopData;
}

void BattleDataSource::SetAutoLinkWeaponShopData(GlobalTypes::WeaponType weaponType,
                                                 const std::vector<AttributeShowData>& needAttribute) {
  autoLinkWeaponShopData = GetWeaponShopData().GetAutoLinkData(weaponType, needAttribute);
}

void BattleDataSource::WeaponStorePanelStateCut(WeaponShopTypes::PanelState panelState) {
  using enum WeaponShopTypes::PanelState;
  switch (panelState) {
    case None: CloseWeaponShop(); break;
    case Main: OpenPanel(UITag::WeaponMainUIPanel); break;
    // The four weapon states share one panel. It opens 0.1 seconds after the state change, as the
    // upgrade panel does, while the main and equip panels open at once.
    case RangeSniper:
    case RangeShotGun:
    case BossSniper:
    case BossShotGun: OpenPanelSoon(UITag::WeaponChooseUIPanel); break;
    case Upgrade: OpenPanelSoon(UITag::WeaponUpgradeUIPanel); break;
    case GetWeapon: OpenPanel(UITag::WeaponEquipPop); break;
  }
}

void BattleDataSource::CloseWeaponShop() {
  engine::Bus::Broadcast("CloseWeaponShop");
  // When the shop was entered from the main UI, the message leaves the return to its receivers and
  // the panels are not closed here. The flag is used up, so the next closing takes the other
  // branch unless it is set again.
  if (isMainUIEnter) {
    engine::Bus::Broadcast("ReturnMainUI");
    isMainUIEnter = false;
  } else if (const auto root = Ludra::UIBaseController::Instance()) {
    for (UITag tag : {UITag::WeaponMainUIPanel, UITag::WeaponChooseUIPanel, UITag::WeaponUpgradeUIPanel}) {
      root->CloseController(tag);
    }
  }
  // Runs after either way of closing, so the next visit does not begin on top of the old states.
  ClearWeaponShopDataStackData();
}

void BattleDataSource::ClearWeaponShopDataStackData() {
  if (weaponShopData) weaponShopData->ClearStateStack();
}

// The first pick is kept, so later calls show the same weapon instead of drawing again. Without
// discounted offers the weapon in use of type Riflt is shown.
const WeaponDefine* BattleDataSource::GetWeaponShopShowWeaponDefine() {
  if (s_currentShowWeapon) return s_currentShowWeapon;
  const WeaponShopData::List offers = GetWeaponShopData().canBuyDiscountWeaponList();
  if (offers.empty())
    return s_currentShowWeapon =
               Tables().GetWeaponByid(Player::Instance().GetWeaponInUse(GlobalTypes::WeaponType::Riflt));
  WeaponData& featured = *offers[engine::Random::Range(0, static_cast<int>(offers.size()))];
  featured.isTakeProportion = true;
  return s_currentShowWeapon = &featured.row;
}

// Text that is not a number comes back unchanged. Sizes are judged by the count of characters, so
// the text should be plain digits without a sign. "12500" gives "12,500", "1234567" gives "1,235K"
// and "123456789" gives "123M".
std::string BattleDataSource::Numdispose(std::string num) {
  constexpr size_t kGroup = 3;
  const std::optional<int> value = engine::ParseInt(num);
  if (!value) return num;
  std::string suffix;
  if (num.size() > 2 * kGroup) {
    const bool millions = num.size() >= 3 * kGroup;
    num = std::to_string(std::llround(*value / (millions ? 1e6 : 1e3)));
    suffix = millions ? "M" : "K";
  }
  // One comma is enough, because at most six digits are left at this point.
  if (num.size() > kGroup) num.insert(num.size() - kGroup, ",");
  return num + suffix;
}

// At most one frame is lit at a time: the earlier one is switched off first, and a target without
// a GuideFrame leaves none lit.
void BattleDataSource::SetGuideProminent(engine::SceneObject& target) {
  CloseGuideProminent();
  s_guideProminent = target.Find("GuideFrame");
  if (s_guideProminent) s_guideProminent->SetActive(true);
}

void BattleDataSource::CloseGuideProminent() {
  // Emptying the reference while reading it makes a second call do nothing.
  if (const auto frame = std::exchange(s_guideProminent, nullptr)) frame->SetActive(false);
}

void BattleDataSource::UpdateProgressBarText(float number, float upper, std::string str0, std::string str, float value1,
                                             engine::Ref<engine::Text> text, engine::Ref<engine::Image> bar,
                                             engine::Ref<engine::Image> gainBar, bool isFloor) {
  constexpr float kSeconds = 0.3f;
  constexpr float kTickSeconds = 0.001f;
  constexpr std::string_view kPattern = "{0}<color=#FFFFFF>{1}</color><color=#B7B7B7>{2}</color>";
  // Captures by value, since the timer runs it after this method has returned.
  const auto show = [=](float remaining) {
    // The main bar starts at 40 percent of its value, the gain bar at 0. With number 80, value1 20
    // and upper 100, the fills go from 0.32 and 0 at 0.3 seconds remaining, through 0.56 and 0.1
    // at 0.15, to 0.8 and 0.2 at the end. upper is a divisor and must not be 0.
    const float shown = std::clamp(1 - 2 * remaining, 0.0f, 1.0f) * number;
    bar->fillAmount = shown / upper;
    gainBar->fillAmount = std::clamp(1 - remaining / kSeconds, 0.0f, 1.0f) * value1 / upper;
    text->text = engine::Format(kPattern, Ludra::Utils::KeepTwoDecimalPlaces(shown, isFloor), str0, str);
  };
  const auto countDown =
      std::make_shared<SafeCallBackCountDown>(kSeconds, kTickSeconds, engine::Action<float>(nullptr, show), nullptr);
  countDown->executionObject = &bar->Object();
  Ludra::TimerSystemManager::Instance().AddTimer(Ludra::TimerGroup::Normal, countDown);
}

void BattleDataSource::SetUseWeapon(int weaponID) { Player::Instance().SetWeaponInUse(weaponID); }

// The stored balance is cut to whole dollars while the returned one keeps its fraction: 300 less
// 120.5 stores 179 and returns 179.5. The price is not compared with the balance here, so that is
// up to the caller.
float BattleDataSource::GoldSpendCount(float dol) {
  const float balance = static_cast<float>(Player::Instance().Dollars()) - dol;
  Player::Instance().SetDollars(static_cast<int>(balance), "GoldSpendCount");
  return balance;
}

float BattleDataSource::DiamondSpendCount(float dia) {
  const float balance = static_cast<float>(Player::Instance().Diamonds()) - dia;
  Player::Instance().SetDiamonds(static_cast<int>(balance));
  return balance;
}
