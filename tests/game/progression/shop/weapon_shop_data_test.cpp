/*
 * Boots a game at chapter 1 and checks which action on which rifle the shop proposes for a level's
 * needs, how it picks up saved changes, and how amounts are shortened. WayTo reduces an answer to
 * its action and weapon index so that one comparison covers both.
 */
#include "game/progression/shop/weapon_shop_data.h"

#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "tests/support/playthrough.h"

namespace {

using Link = WeaponShopData::AutoLinkType;
using Type = corvane::AttributeInfo::AttributeType;

class WeaponShop : public Playthrough {
 protected:
  static constexpr int kRifles = 2;

  void SetUp() override {
    game.Boot();
    GlobalDataSource::Instance().chapter = 1;
    // The optional delays construction until the game is booted and the chapter set; a plain
    // member would be built before SetUp runs.
    shop.emplace();
  }

  const WeaponData& Rifle(int index) const { return *shop->GetWeaponDataList(kRifles).at(index); }

  std::pair<Link, int> WayTo(Type type, float value) const {
    const AttributeShowData needs[] = {{type, value}};
    const auto link = shop->GetAutoLinkData(GlobalTypes::WeaponType::Riflt, needs);
    return {link.type, link.weaponIndex};
  }

  std::optional<WeaponShopData> shop;
};

TEST_F(WeaponShop, FindsTheCheapestWayToALevelsNeeds) {
  EXPECT_EQ(WayTo(Type::Hurt, Rifle(0).attributeValueArray[0]), std::pair(Link::OnlyEquip, 0));
  EXPECT_EQ(WayTo(Type::Hurt, Rifle(0).attributeMaxValueArray[0]), std::pair(Link::OnlyUpgrade, 0));
  // Reload counts downwards: a need one above the rifle's own value is already met by equipping
  // it.
  EXPECT_EQ(WayTo(Type::Reload, Rifle(0).attributeValueArray[4] + 1), std::pair(Link::OnlyEquip, 0));
  EXPECT_EQ(WayTo(Type::Hurt, Rifle(1).attributeMaxValueArray[0]), std::pair(Link::BuyAndUpgrade, 1));
  EXPECT_EQ(WayTo(Type::Hurt, 1e6f).first, Link::None);
  shop->GetNewWeapon(Rifle(1).weaponID);
  EXPECT_EQ(WayTo(Type::Hurt, Rifle(1).attributeMaxValueArray[0]), std::pair(Link::EquipAndUpgrade, 1));
}

TEST_F(WeaponShop, CatchesUpWithWhatOtherScreensSaved) {
  corvane::Player& player = corvane::Player::Instance();
  player.SetWeaponOwn(Rifle(1).weaponID);
  player.SetWeaponInUse(Rifle(1).weaponID);
  player.SetWeaponInfo(Rifle(1).weaponID, Rifle(1).parts[0].at(0).id, 2);
  // The writes above went to the save, so the shop has to reread it before the panel selects the
  // weapon in use.
  shop->RefreshFromSave();
  shop->EnterPanel(WeaponShopData::PanelState::BossSniper);
  EXPECT_EQ(shop->currentWeaponIndex, 1);
  EXPECT_EQ(Rifle(1).parts[0][0].level, 2);
  EXPECT_FALSE(Rifle(0).IsEquipped());
}

TEST(ShopAmounts, AreGroupedAndShortened) {
  // Amounts are rounded, not cut: 1234567 is 1234.567 thousand and shows as 1,235K. Nine digits
  // switch to millions, and text that is no number comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "abc"},         {"999", "999"},        {"1000", "1,000"},        {"1234567", "1,235K"},
      {"9999500", "10,000K"}, {"123456789", "123M"}, {"1234567890", "1,235M"},
  };
  for (const auto& [amount, shown] : cases) EXPECT_EQ(BattleDataSource::Numdispose(amount), shown);
}

}  // namespace
