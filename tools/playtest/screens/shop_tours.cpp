/*
 * Walks through the weapon shop as a player would, buying a rifle in one tour and raising one of
 * its parts to the top level in the other. OpenShop boots the game, sets the balance and opens the
 * shop by message, and the tours then tap through it. Shop(), the saved Player and the screen are
 * compared after each purchase, so prices are read before paying.
 */
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ludra_utils.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::Player;
using Currency = WeaponShopData::Currency;

WeaponShopData& Shop() { return BattleDataSource::Instance().GetWeaponShopData(); }

void OpenShop(Session& game, int dollars) {
  game.Boot();
  Player::Instance().SetDollars(dollars, "playtest");
  GlobalDataSource::Instance().chapter = 1;
  engine::Scenes::LoadNow("Arsenal upgrade");
  // Set before the broadcast, because the message itself carries no word of which panel to open.
  BattleDataSource::Instance().gotoWeaponShopState = WeaponShopData::PanelState::Main;
  engine::Bus::Broadcast("OpenWeaponShop");
  game.RunSeconds(0.6f);
}

const Tour kBuy("Shop.Buy", [](Session& game) {
  OpenShop(game, 0);
  game.Shot("shop_front");
  const auto link = engine::Scenes::Find("WeaponBtn");
  const float words = link->Child("Label")->Get<engine::Text>()->PreferredWidth();
  const float line = engine::RectTransform::Of(*link->Child("Line")).Width();
  // The width must be above zero, or an empty label over a line of no width would pass.
  Expect(words > 0 && std::abs(line - words) < 1, "the underline spans the link's words");
  game.Tap("RIFLES");
  const WeaponData& rifle = *Shop().GetWeaponDataList().at(1);
  const int price = rifle.PriceToPay(Currency::Gold);
  game.Tap(rifle.row.name);
  // Tests both sides of the price: one dollar less must not even reach CONFIRM, and the exact sum
  // further down must leave 0.
  Player::Instance().SetDollars(price - 1, "playtest");
  game.Tap("GoldBuyBtn");
  game.RunSeconds(0.6f);
  game.Shot("shop_list");
  Expect(!game.Sees("CONFIRM"), "one dollar too little buys nothing");

  Player::Instance().SetDollars(price, "playtest");
  game.Tap("GoldBuyBtn");
  game.RunSeconds(0.6f);
  game.Shot("shop_confirm");
  game.TapTwice("CONFIRM");
  game.RunSeconds(0.6f);
  game.Shot("shop_new_weapon");
  game.Tap("EquipBtn");
  game.WaitToSee("EQUIPPED");
  Expect(Player::Instance().Dollars() == 0 && Player::Instance().IsWeaponInUse(rifle.weaponID),
         "it is paid for once, and in use");
  for (int screen = 0; screen < 2; ++screen) {
    game.Tap("BackBtn");
    game.RunSeconds(0.4f);
  }
  Expect(Shop().panelState() == WeaponShopData::PanelState::None && !game.CanTap("BackBtn"),
         "going back twice closes the shop");
});

const Tour kUpgrade("Shop.Upgrade", [](Session& game) {
  constexpr int kRich = 900000;
  OpenShop(game, kRich);
  game.Tap("RIFLES");
  game.Tap("YellowBtn");
  const auto camera = Ludra::Utils::CreatUICanvas();
  // Noted before a part is chosen, since that moves the camera. The last check measures the way
  // back against it.
  const engine::Vec3 restingPlace = camera->Object().Position();
  const auto power = [] { return corvane::WeaponAttributeData::Instance().GetWeiLi(GlobalTypes::WeaponType::Riflt); };
  const int before = power();
  game.Tap("Toggle0");
  game.RunSeconds(1);
  game.Shot("shop_upgrade");
  Expect(camera->Object().Position() != restingPlace, "the camera moves to the part");
  int gains = 0;
  for (const auto& text : engine::Scenes::FindAll<engine::Text>()) {
    if (text->Object().Name() != "Gain") continue;
    ++gains;
    // The first character must be a digit, so +5 fails where 5 passes. The cast is needed because
    // std::isdigit is undefined for negative char values.
    Expect(!text->text.empty() && std::isdigit(static_cast<unsigned char>(text->text.front())),
           fmt::format("a gain shows its size alone, not {}", text->text));
  }
  // Without this count the loop would pass even if it found no Gain text.
  Expect(gains > 0, "the part's gains show");

  // Read before buying, because afterwards the data may already describe the next level.
  const int cost = Shop().GetUpgradeData().gold;
  game.Tap("Buttons/GreenBtn");
  game.Tap("CONFIRM");
  game.RunSeconds(0.3f);
  game.Shot("shop_upgraded");
  Expect(game.Sees("LV.2") && power() > before && Player::Instance().Dollars() == kRich - cost,
         "the part rises by a level for its price");
  // Ends only when the part reaches its top level, so kRich has to cover every step up to there.
  while (!Shop().UpgradeItemIsOver()) {
    game.Tap("Buttons/GreenBtn");
    game.Tap("CONFIRM");
  }
  game.WaitToSee("MAX");
  game.Tap("BackBtn");
  game.RunSeconds(1.5f);
  Expect(glm::distance(camera->Object().Position(), restingPlace) < 0.01f, "the camera comes back");
});

}  // namespace
}  // namespace playtest
