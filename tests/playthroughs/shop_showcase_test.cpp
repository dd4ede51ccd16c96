/*
 * Plays the weapon shop through its own buttons and bus messages, starting both tests from
 * OpenShopFront. One test puts a gun on the turntable, measures it with SeeGun at rest and in each
 * part's close-up, and compares the result with the dialog planes and the figures panel. The other
 * steps back twice and listens for the button sound. Both depend on the shop state that earlier
 * taps left behind, so the order of the taps matters.
 */
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"
#include "tests/support/playthrough.h"

namespace {

constexpr int kStarterRifle = 1, kStarterShotgun = 23, kParts = 4;

/// How near the shop's camera the showcased gun comes, and the box it covers on the screen.
struct Seen {
  // The limits start at opposite extremes, so the first corner measured replaces them all.
  float nearest = std::numeric_limits<float>::max();
  engine::Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
};

// Measures the corners of world-aligned boxes around the gun's renderers, not its meshes. The
// boxes enclose the meshes, so the real gun is never nearer than the depth reported.
Seen SeeGun() {
  const engine::Camera& camera = *Ludra::Utils::CreatUICanvas();
  const engine::Vec3 eye = camera.Object().Position(), forward = camera.Object().Forward();
  Seen seen;
  for (const auto& part : engine::Scenes::Find("Turntable/Weapon")->GetAllInChildren<engine::Renderer>()) {
    const engine::Bounds bounds = part->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the corner number picks the far or near side of one axis: corner 5, binary
      // 101, is max x, min y, max z.
      const engine::Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                               corner & 4 ? bounds.max.z : bounds.min.z};
      // Depth is taken along the view direction, not as a straight distance, so that it can be
      // compared with a canvas's plane distance.
      seen.nearest = std::min(seen.nearest, glm::dot(point - eye, forward));
      seen.low = glm::min(seen.low, engine::Vec2(camera.WorldToScreen(point)));
      seen.high = glm::max(seen.high, engine::Vec2(camera.WorldToScreen(point)));
    }
  }
  return seen;
}

class ShopShowcase : public Playthrough {
 protected:
  void OpenShopFront() {
    game.Boot();
    GlobalDataSource::Instance().chapter = 1;
    engine::Scenes::LoadNow("Arsenal upgrade");
    BattleDataSource::Instance().gotoWeaponShopState = WeaponShopData::PanelState::Main;
    engine::Bus::Broadcast("OpenWeaponShop");
  }
};

WeaponShopData& Shop() { return BattleDataSource::Instance().GetWeaponShopData(); }

// The dialogs of the shop are drawn nearer the camera than the gun ever comes, and a close-up of a part keeps the gun
// below the panel of figures that the upgrade changes.
TEST_F(ShopShowcase, CloseUpsStayBehindTheDialogsAndBelowTheFigures) {
  OpenShopFront();
  game.Tap("RIFLES");
  game.Tap("YellowBtn");
  game.RunSeconds(1);
  using Ludra::UILayer;
  const auto plane = [](UILayer layer) {
    return Ludra::UIBaseController::Instance()->GetLayerTransform(layer)->Get<engine::Canvas>()->planeDistance;
  };
  // The gun must stay beyond the farther of the two dialog layers, which then covers the nearer
  // one too.
  const float dialogs = std::max(plane(UILayer::Popup), plane(UILayer::Tip));
  const float figures = engine::ScreenArea(*engine::Scenes::Find("WeaponAttribute_BG")).y;
  for (const int weapon : {kStarterRifle, kStarterShotgun}) {
    engine::Bus::Broadcast("WeaponShop_CreatWeapon", "NewWeaponModel/" + Tables().GetWeaponByid(weapon)->srcName);
    EXPECT_GT(SeeGun().nearest, dialogs) << weapon << " at rest";
    for (int part = 0; part < kParts; ++part) {
      engine::Bus::Broadcast("WeaponShop_CreatMove", part);
      // The move plays out over frames, so it is given time before the picture and the
      // measurement.
      game.RunSeconds(1.2f);
      game.Shot(fmt::format("showcase_{}_{}", weapon, part));
      const Seen seen = SeeGun();
      EXPECT_GT(seen.nearest, dialogs) << weapon << " part " << part;
      EXPECT_LT(seen.high.y, figures) << weapon << " part " << part;
    }
  }
}

// Leaving the shop from its front is silent; stepping back from a list clicks like every other button.
TEST_F(ShopShowcase, OnlyTheFrontLeavesWithoutAClick) {
  OpenShopFront();
  // Stops the sound before tapping, so a click still ringing from an earlier tap is not taken for
  // this one. Each call also moves the shop one step back: first from the list to Main, then from
  // Main to None.
  const auto backClicks = [&] {
    game.RunSeconds(1);
    Qel::Sound::SoundManager::Instance().Stop("UI_BUTTON");
    game.Tap("BackBtn");
    return Qel::Sound::SoundManager::Instance().IsPlaying("UI_BUTTON");
  };
  game.Tap("RIFLES");
  EXPECT_TRUE(backClicks());
  EXPECT_EQ(Shop().panelState(), WeaponShopData::PanelState::Main);
  EXPECT_FALSE(backClicks());
  EXPECT_EQ(Shop().panelState(), WeaponShopData::PanelState::None);
}

}  // namespace
