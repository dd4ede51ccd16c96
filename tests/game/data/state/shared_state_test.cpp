/*
 * Covers rules that several screens share: the thermal view, weapon lists, attribute warnings,
 * pending currency, daily counts and mates. Most tests add a few table rows, rebuild the indexes,
 * change the player or a shared object and read the result back. One test loads the shipped tables
 * instead, since it checks the game's balance and not only its code.
 */
#include <gmock/gmock.h>

#include <map>
#include <ranges>

#include "engine/message/bus.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/ui_manager.h"
#include "tests/game/data/state/state_fixture.h"
#include "tests/support/shipped_tables.h"

namespace {

using testing::ElementsAre;
using SharedState = StateFixture;

std::vector<int> IdsOf(const std::vector<const corvane::WeaponDefine*>& weapons) {
  std::vector<int> ids;
  for (const auto* weapon : weapons) ids.push_back(weapon->id);
  return ids;
}

TEST_F(SharedState, TheThermalViewNeedsItsSwitchAndTheScope) {
  std::vector<bool> views;
  engine::Bus::Listen("SetMaterialColor", nullptr, [&](bool isOpen) { views.push_back(isOpen); });
  battle().SetOpenThermal(true);
  battle().SetScopeActive(true);
  battle().SetOpenThermal(false);
  // Each setter announces the state. The first says false because the scope is not up yet, the
  // second true because both conditions hold, the third false again.
  EXPECT_THAT(views, ElementsAre(false, true, false));
}

// Weapons 31 and 1 have the same orderNum and stay in table order, so the sort must be stable and
// must not fall back on the id. Weapon 41 is missing because it is not owned.
TEST_F(SharedState, OwnedWeaponsAreListedInDisplayOrder) {
  tables().Weapon = {{.id = 31, .isCommon = 1, .orderNum = 3},
                     {.id = 1, .isCommon = 1, .orderNum = 3},
                     {.id = 40, .isCommon = 1, .orderNum = 1},
                     {.id = 41, .isCommon = 1}};
  tables().BuildIndexes();
  player().SetWeaponOwn(31);
  player().SetWeaponOwn(40);
  int index = 0;
  EXPECT_THAT(IdsOf(battle().GetCanUseWeaponListByWeaponType(Global::WeaponType::Riflt, index)),
              ElementsAre(40, 31, 1));
  // The index is the place of the weapon in use, here the starter rifle 1 at the end of the list.
  // A type without such a weapon gives -1.
  EXPECT_EQ(index, 2);
  battle().GetCanUseWeaponListByWeaponType(Global::WeaponType::Bow, index);
  EXPECT_EQ(index, -1);
}

TEST_F(SharedState, AWeakAttributeWarnsAndOnlyReloadIsBetterWhenLower) {
  using enum corvane::AttributeInfo::AttributeType;
  using enum AttributeWarning;
  // Each need holds the wanted value and then the limit. Meeting the wanted value gives no
  // warning, and the limit itself is still yellow: for hurt, 80 is yellow and 79 red. Reload turns
  // the comparisons round.
  const struct {
    AttributeShowData need;
    float current;
    AttributeWarning expected;
  } cases[] = {
      {{Hurt, 100, 80}, 100, None},    {{Hurt, 100, 80}, 80, YellowWarn},     {{Hurt, 100, 80}, 79, RedWarn},
      {{Reload, 1.5f, 2}, 1.4f, None}, {{Reload, 1.5f, 2}, 1.8f, YellowWarn}, {{Reload, 1.5f, 2}, 2.5f, RedWarn},
  };
  // Copied on purpose: UpdateState writes its result into the need, and the table is const.
  for (auto c : cases) {
    // UpdateState looks up the current value itself, for the weapon in use, which is rifle 1 in a
    // fresh install.
    corvane::WeaponAttributeData::Instance().SetWeaponAttributeValue(1, c.need.type, c.current);
    c.need.UpdateState();
    EXPECT_EQ(c.need.state, c.expected) << c.current;
  }
}

// A battle cannot hold a weaker rifle back: a hunt refills the magazine on every reload, and an animal that a shot
// only wounds is nearly always down to the next before it can flee or charge. So the hunts' entry limits are what
// make the shop needed once the first chapter is over.
TEST_F(SharedState, OnlyTheFirstChaptersHuntsLetTheFirstRifleIn) {
  // Loading comes first, so that the default rifle is chosen with the shipped rows in place.
  LoadShippedTables();
  player().SetDefaultWeaponDirectly(Global::WeaponType::Riflt);
  std::map<int, bool> turnsAway;
  for (const auto& link : tables().LevelLink) {
    // Hunts are judged by the level that opens them: up to kLevelsPerChapter they should let the
    // first rifle in, beyond that turn it away.
    if (link.CanJump == 1) turnsAway[link.AnimalLevelID] = link.LevelID > GlobalDataSource::kLevelsPerChapter;
  }
  // Without a hunt that should refuse the rifle, the loop below would prove nothing about the
  // limits.
  ASSERT_TRUE(std::ranges::count(std::views::values(turnsAway), true) > 0);
  for (const auto& [hunt, expected] : turnsAway) {
    Global::SetCurrLevel(hunt);
    const auto needs = battle().WeaponAttributeData();
    const bool turnedAway =
        std::ranges::any_of(needs, [](const auto& need) { return need.state == AttributeWarning::RedWarn; });
    EXPECT_EQ(turnedAway, expected) << "hunt " << hunt;
  }
}

TEST_F(SharedState, PendingCurrencyIsPaidOnce) {
  UIManager::SetTempCoins(150);
  UIManager::SetTempDiamonds(2);
  UIManager::HandleTempCurrency();
  // The second call must find nothing left to pay, or the restart would show 300 dollars.
  UIManager::HandleTempCurrency();
  EXPECT_EQ(Restarted().Dollars(), 150);
  EXPECT_EQ(Restarted().Diamonds(), 2);
}

TEST_F(SharedState, TheBonusCountBelongsToTheLocalDay) {
  // The fixture stops the clock at noon, so eleven hours ahead it is 23:00 local time. One second
  // short of an hour later is still the same day, and the next second is midnight.
  engine::WallClock::SetZoneOffset(11 * 60 * 60);
  UIManager::SetRewardExhibitionCount(2);
  engine::WallClock::Advance(60 * 60 - 1);
  EXPECT_EQ(UIManager::RewardExhibitionCount(), 2);
  engine::WallClock::Advance(1);
  EXPECT_EQ(UIManager::RewardExhibitionCount(), 0);
}

TEST_F(SharedState, OnlyLockedWeaponsThatLackFragmentsCanBeDrawn) {
  for (int id : {40, 41, 42, 43}) {
    // The negative orderNum reverses the order, so 43 comes before 40. Each needs three fragments:
    // 41 has them and 42 is in stock, so both drop out.
    tables().Weapon.push_back({.id = id, .isCommon = 1, .orderNum = -id, .rewardFragmentCount = 3});
  }
  tables().BuildIndexes();
  player().SetFragmentCounts(41, 3);
  player().SetWeaponInStock(42);
  EXPECT_THAT(IdsOf(UIManager::GetLuckyDrawList()), ElementsAre(43, 40));
}

TEST_F(SharedState, AMateLendsItsSkillWhenCompleteAndSwitchedOn) {
  constexpr auto kSkill = Global::MateSkillType::AddGoldsOutput;
  tables().MateEquipment = {{.ID = 1, .maxFragmentCount = 2}};
  tables().GameMate = {{.ID = 6, .mateSkillType = 1, .equipments = {1}}};
  tables().BuildIndexes();
  player().AddEquipmentFragments(1, 2);
  // The equipment is complete at 2 of 2 fragments, but the feature is still off. Later the feature
  // is on and one fragment is missing, so each condition is tested alone.
  EXPECT_EQ(UIManager::GetGameMateBySkillType(kSkill), nullptr);
  corvane::ContrastTest::OverrideFeature(corvane::ContrastTest::ADD_GAMEMATE, true);
  EXPECT_EQ(UIManager::GetGameMateBySkillType(kSkill), &tables().GameMate.front());
  player().AddEquipmentFragments(1, -1);
  EXPECT_EQ(UIManager::GetGameMateBySkillType(kSkill), nullptr);
}

}  // namespace
