/*
 * Settles which test group a player belongs to, then checks which features that group turns on and
 * how overrides change them. The group lives in the preferences, while Init and the overrides act
 * on static state that other classes read.
 */
#include "game/data/features/contrast_test.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "game/services/adverts/ad_manager.h"
#include "tests/support/temporary_data_folder.h"

namespace {

using corvane::ContrastTest;
using engine::Preferences;

TEST(ContrastTest, AGroupIsDrawnUnlessAValidOneIsStored) {
  const TemporaryDataFolder folder;
  const std::string key = ContrastTest::CONTRAST_TEST_KEY();
  ContrastTest::SettleGroup();
  EXPECT_EQ(Preferences::GetInt(key), 7);
  EXPECT_EQ(Preferences::GetInt("CONTRAST_NEW"), 1);

  // The stored group is now valid, so it is kept and the mark for a new draw is removed.
  ContrastTest::SettleGroup();
  EXPECT_FALSE(Preferences::Has("CONTRAST_NEW"));

  // Group 3 is not valid, so it is replaced and marked as new again.
  Preferences::SetInt(key, 3);
  ContrastTest::SettleGroup();
  EXPECT_EQ(Preferences::GetInt(key), 7);
  EXPECT_EQ(Preferences::GetInt("CONTRAST_NEW"), 1);
}

TEST(ContrastTest, OnlyTheShippedGroupSwitchesFeaturesOn) {
  const auto features = [] {
    std::vector<int> on;
    for (int id = 0; id <= 40; ++id) {
      if (ContrastTest::Has(id)) on.push_back(id);
    }
    return on;
  };
  ContrastTest::Init(3);
  EXPECT_TRUE(features().empty());
  ContrastTest::Init(7);
  EXPECT_EQ(features(), (std::vector{1, 6, 15, 16, 18, 19, 20, 23, 27, 30, 31}));
}

TEST(ContrastTest, OverridesHoldWhetherSetBeforeOrAfterStartUp) {
  // Set ahead of Init, which must not overwrite it.
  ContrastTest::OverrideFeature(ContrastTest::ADD_GAMEMATE, true);
  ContrastTest::Init(7);
  EXPECT_TRUE(ContrastTest::AddGameMate());
  EXPECT_TRUE(corvane::AdManager::AdEnable);

  // After Init, an override reaches the advert switch at once and leaves other features alone.
  ContrastTest::OverrideFeature(ContrastTest::AD, false);
  EXPECT_FALSE(corvane::AdManager::AdEnable);
  EXPECT_TRUE(ContrastTest::OpenWind());
}

}  // namespace
