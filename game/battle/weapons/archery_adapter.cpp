#include "game/battle/weapons/archery_adapter.h"

#include "engine/asset/resources.h"
#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/shooter/shooter_types.h"
#include "game/battle/weapons/bullet_controller.h"

namespace {

constexpr char kBullet[] = "Prefabs/Bullet1_3";
/// What each of the bullet's models extends.
constexpr char kBulletModel[] = "Battle/SpinningBullet";
constexpr std::string_view kMount =
    "Arm(Clone)/root/weapon_mount/Bow(Clone)/Scalar/anim_node/root_LongBow_joint/arrow_joint/arrow_root/Arrow/"
    "ArrowObj/root";

}  // namespace

ENGINE_REGISTER(ArcheryAdapter);

// Not the bullet itself, which is read where it is first made: the effects of a template draw their seeds as it is
// read, and read earlier, it would take those of the effects that are made in between.
engine::Asset<engine::ObjectTemplate> ArcheryAdapter::BulletModel() {
  return engine::ObjectTemplate::Read(engine::Resources::Document("part", kBulletModel));
}

void ArcheryAdapter::OnCreate() {
  using engine::Bus;
  using Aim = engine::Ref<AimController>;
  Bus::ListenPermanently("BATTLE_ENTER", this, [this](Aim aim) { Start(LoadBullet(aim)); });
  Bus::ListenPermanently("BATTLE_RESET", this, [this](Aim aim, Shoot_Status, bool) { Start(LoadBullet(aim)); });
  Bus::ListenPermanently("SHOOT_GO", this, [this](std::shared_ptr<ShootData> shot) {
    if (currBullet) currBullet->OnFire(shot);
  });
  Bus::ListenPermanently("SHOOT_DONE", this, [this](float, bool) {
    if (currBullet) currBullet->OnDone();
  });
  Bus::ListenPermanently("SHOOT_MISS", this, [this](float) {
    if (currBullet) currBullet->OnMiss();
  });
  Bus::ListenPermanently("REUSE_BULLET", this, [this] {
    if (currBullet) currBullet->OnReuse();
  });
}

engine::Routine ArcheryAdapter::LoadBullet(engine::Ref<AimController> aim) {
  co_await engine::Resources::LoadAcrossFrames(kBullet);
  engine::Ref<engine::SceneObject> mount;
  while (aim && !(mount = aim->m_aimTrans->Find(kMount))) co_await engine::NextFrame();
  if (!mount) co_return;

  auto bullet = mount->Find("Bullet");
  if (!bullet) {
    bullet = engine::Spawn(kBullet, mount);
    bullet->SetName("Bullet");
  }
  currBullet = bullet->Get<corvane::BulletController>();
  if (const auto projectile = mount->GetInParents<ArrowObject>()) projectile->bullet = currBullet;
  bullet->SetActive(false);
}
