/*
 * Tests the small parts that weapons are built from, each on objects spawned for the purpose. They
 * share a concern with state that outlives one use: a handler that is replaced, a resting height
 * that must survive repeated signals, an effect shared between weapons, a bullet that is fired
 * again, and a rail that is refilled. The tests therefore repeat each action and look at what the
 * earlier one left behind.
 */
#include <gtest/gtest.h>

#include "engine/asset/resources.h"
#include "engine/message/bus.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/weapons/auto_up_down.h"
#include "game/battle/weapons/bullet_controller.h"
#include "game/battle/weapons/cs_weapon_controller.h"
#include "game/battle/weapons/muzzle_effects.h"
#include "game/battle/weapons/object_message.h"
#include "tests/support/frames.h"

namespace {

using engine::SceneObject;
using GunType = GlobalTypes::WeaponType;

TEST(ObjectMessage, CallsOnlyTheLatestHandlerAndOnlyWithItsOwnArguments) {
  const auto target = SceneObject::Create("Target");
  int heard = 0;
  ObjectMessage::AddMessage(*target, 1, [&](int) { heard = -1; });
  // This replaces the handler above; had the first one run as well, heard would have been set to
  // -1.
  ObjectMessage::AddMessage(*target, 1, [&](int value) { heard += value; });
  ObjectMessage::AcceptMessage(*target, 1, 5);
  // A message without the int, one with another id and one after removal all reach nobody, so the
  // total stays at the single 5.
  ObjectMessage::AcceptMessage(*target, 1);
  ObjectMessage::AcceptMessage(*target, 2, 5);
  ObjectMessage::RemoveMessage(*target, 1);
  ObjectMessage::AcceptMessage(*target, 1, 5);
  EXPECT_EQ(heard, 5);
}

TEST(AutoUpDown, FloatsAroundTheRestingHeightAndReturnsToIt) {
  const auto arms = engine::SpawnFromText("{at: [0, 5, 0], AutoUpDown: {topOffset: 1, buttomOffset: -1}}");
  engine::Bus::Broadcast("ArmFUDONG", true);
  RunSeconds(1);
  EXPECT_NEAR(arms->LocalPosition().y, 6, 0.1);
  // The signal is repeated while the arms are near 6. If that height became the new resting point,
  // the low end would be 6 - 1 = 5 instead of 5 - 1 = 4.
  engine::Bus::Broadcast("ArmFUDONG", true);
  RunSeconds(2);
  EXPECT_NEAR(arms->LocalPosition().y, 4, 0.1);
  engine::Bus::Broadcast("ArmFUDONG", false);
  RunSeconds(3);
  // The comparison is exact, as the arms must settle on the stored height and not merely near it.
  EXPECT_EQ(arms->LocalPosition().y, 5);
}

TEST(MuzzleEffects, WeaponsWithOneTemplateShareOneInstance) {
  const auto flash = engine::Resources::Require<engine::ObjectTemplate>("Prefabs/Effect/GunFlash");
  const auto pellets = engine::Resources::Require<engine::ObjectTemplate>("Prefabs/Effect/Pellets");
  // The caller owns this map and passes it to each call. Sharing goes by template and not by
  // weapon number, so weapon 2 gets the instance made for weapon 1.
  std::map<int, engine::Ref<SceneObject>> kept;
  const auto first = SharedMuzzleEffect(kept, 1, flash);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(SharedMuzzleEffect(kept, 2, flash), first);
  EXPECT_NE(SharedMuzzleEffect(kept, 3, pellets), first);
}

TEST(BulletController, ShowsWhatFitsTheWeaponAndTheShot) {
  // At 0.5 the target is too near for a tracer. Weapon 38 shows its own trail in place of the
  // common tracer, and the shotgun shows no bullet at all.
  const struct {
    GunType type;
    int weapon;
    float distance;
    bool bullet, tracer, ownTrail;
  } cases[] = {
      {GunType::Riflt, 1, 30, true, true, false},
      {GunType::Riflt, 1, 0.5f, true, false, false},
      {GunType::Riflt, 38, 30, true, false, true},
      {GunType::Shotgun, 23, 30, false, false, false},
  };
  const auto bullet = engine::Spawn("Prefabs/Bullet1_3")->Get<corvane::BulletController>();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weapon << " at " << c.distance);
    const auto shot = std::make_shared<ShootData>();
    shot->weaponType = c.type;
    shot->weaponId = c.weapon;
    shot->fireDestPos = {0, 0, c.distance};
    shot->listResults.push_back(std::make_shared<ShootResult>());
    // The same bullet serves all the cases, so anything a shot switched on has to be cleared
    // before the next. A tracer left from the first case would fail the second.
    bullet->OnReuse();
    bullet->OnFire(shot);
    RunFrames(3);
    EXPECT_EQ(bullet->Object().IsActive(), c.bullet);
    EXPECT_EQ(bullet->Object().Child("Tracer")->IsActive(), c.tracer);
    EXPECT_EQ(bullet->Object().Child("Trails/38")->IsActive(), c.ownTrail);
    bullet->OnDone();
    EXPECT_FALSE(bullet->Object().IsActive());
  }
}

TEST(CsWeaponController, AnAttachmentPointHoldsOnePart) {
  // Part names are looked up below Prefabs/PartsOfGun, so both templates are defined before
  // anything is attached.
  engine::Resources::Define("path: Prefabs/PartsOfGun/Lamp\n---\npath: Prefabs/PartsOfGun/Laser");
  const auto gun = engine::SpawnFromText("{CsWeaponController: {partsOfGunAttach: .}, /Rail: {}}");
  gun->Get<CsWeaponController>()->AttachToGun("Lamp", "Rail");
  gun->Get<CsWeaponController>()->AttachToGun("Laser", "Rail");
  // The children are counted a frame later, when the replaced lamp is gone.
  RunFrames();
  ASSERT_EQ(gun->Child("Rail")->ChildCount(), 1);
  EXPECT_EQ(gun->Child("Rail")->ChildAt(0)->Name(), "Laser(Clone)");
}

}  // namespace
