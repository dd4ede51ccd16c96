/*
 * Checks how a reward box reads a reward from text, which kinds it draws, and what its gold
 * version pays. Reading text needs no game; the other two run on a booted one.
 */
#include "game/rewards/reward_box/reward_box_viwe.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/object_template.h"
#include "game/core/local_data/player_proxy.h"
#include "tests/support/playthrough.h"

namespace {

using testing::ElementsAre;

TEST(RewardBox, ReadsALevelItemRewardOnlyFromTwoParts) {
  // The text is an id and a count joined by a hash, so 5#2 means two of item 5. One part, three
  // parts, no text or an id that is no number all give an empty reward of type None.
  const struct {
    std::string_view text;
    int count, id;
    RewardItemType type;
  } cases[] = {
      {"5#2", 2, 5, RewardItemType::LevelItem}, {"5", 0, 0, RewardItemType::None},
      {"5#2#1", 0, 0, RewardItemType::None},    {"", 0, 0, RewardItemType::None},
      {"x#2", 0, 0, RewardItemType::None},
  };
  for (const auto& c : cases) {
    const RewardItemData reward = RewardBoxViwe::GetRewardFromLevelItem(c.text);
    EXPECT_EQ(reward.Count, c.count) << c.text;
    EXPECT_EQ(reward.Id, c.id) << c.text;
    EXPECT_EQ(reward.Type, c.type) << c.text;
  }
}

class RewardBoxGold : public Playthrough {
 protected:
  void SetUp() override { game.Boot(); }
};

TEST_F(RewardBoxGold, DrawsOnlyFragmentsAndLevelItemsWithoutMates) {
  std::set<RewardItemType> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(RewardBoxViwe::GetRandomRewardType());
  // A std::set iterates in the enum's order, so the expected kinds have to be listed in that
  // order.
  EXPECT_THAT(drawn, ElementsAre(RewardItemType::WeaponFagments, RewardItemType::LevelItem));
}

TEST_F(RewardBoxGold, PaysTheHighestLevelsStarsTimesALuckyMultiplier) {
  // Level 1's stars are worth 100, 150 and 200.
  Qel::Data::PlayerProxy::Instance().SetMaxlevel(1);
  const auto box = engine::Spawn(RewardBoxViwe::kPath)->Get<RewardBoxViwe>();
  box->InitRewardGold(300);
  std::set<int> amounts;
  for (size_t i = 0; i < box->Rewards().size(); ++i) {
    const RewardItemData& reward = box->Rewards()[i];
    EXPECT_EQ(reward.Type, RewardItemType::Dollars);
    EXPECT_EQ(reward.Id, 1000 + static_cast<int>(i));
    amounts.insert(reward.Count);
  }
  // The three stars add up to 450, and the multipliers 1, 1.5, 2 and 2.5 give these four amounts.
  // The set drops repeats, so rewards may share an amount, but each of the four has to occur.
  EXPECT_THAT(amounts, ElementsAre(450, 675, 900, 1125));
}

}  // namespace
