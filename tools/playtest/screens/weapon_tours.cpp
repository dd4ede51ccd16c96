/*
 * Takes the weapons of the table one after another through picking up, aiming, firing and
 * reloading on a bench without a battle. A Handler spawns one weapon on the shared arms, plays the
 * calls a battle would make in their order, and waits for the animator to reach the state that
 * should follow. A common weapon empties two magazines, and the others are raised once and fired
 * unless they are thrown. Handlers must not overlap, as the bench has a single pair of arms.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/battle/weapons/fps_shooter_weapon.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using corvane::AnimatorState;

constexpr int kPistol = 50;
constexpr int kGrenade = 51;

/// Arms and cameras without a battle around them.
constexpr char kBench[] = R"(
at: [0, 1.7, 0]
AimController: {m_aimTrans: ., m_parentTrans: ., armAnimator: Hands, leftHandleTransform: LeftAnchor,
  rightHandleTransform: RightAnchor}
/Eye: {Camera: {fieldOfView: 50, layers: {except: [Arm, UI]}}}
/GunEye: {Camera: {depth: 1, clear: depth, fieldOfView: 50, nearClip: 0.03, layers: Arm}}
/Hands: {extends: Battle/Hands}
)";

/// Works one weapon as a battle would.
class Handler {
 public:
  Handler(Session& game, const AimController& aim, const corvane::WeaponDefine& row) : game(game), row(row) {
    // The pistol and the grenade are not put into the save as owned or in use. For other weapons
    // this comes before the spawn, so the weapon finds its own attributes in place.
    if (row.id != kPistol && row.id != kGrenade) {
      corvane::WeaponAttributeData::Instance().currentUseWeaponType = GlobalTypes::WeaponType{row.weaponType};
      corvane::Player::Instance().SetWeaponOwn(row.id);
      corvane::Player::Instance().SetWeaponInUse(row.id);
    }
    weapon = engine::Spawn(ArmController::GetWeaponSrc(row.id), &aim.armAnimator->Object())->Get<ArmController>();
    weapon->LoadMuzzleEffect(row.id);
    weapon->SetArmAnimator(aim.armAnimator, row.id, aim.rightHandleTransform, true);
  }
  // Removes the weapon at once, since the next round of the loop spawns another on the same arms.
  ~Handler() { weapon->Object().DestroyNow(); }

  void Await(AnimatorState state, std::string_view doing) {
    game.WaitUntil(fmt::format("{} to {}", row.name, doing),
                   [&] { return weapon->shooterWeapon->animatorState == state; });
  }

  // The time passes whether or not a picture is taken, so later shots run at the same pace as the
  // first. A moment is pictured once per weapon, and its text must outlive the handler, as the set
  // stores views; the callers pass literals.
  void Picture(float afterSeconds, std::string_view moment) {
    game.RunSeconds(afterSeconds);
    if (pictured.insert(moment).second) game.Shot(fmt::format("{}_{}", row.name, moment));
  }

  void Raise() {
    bool zoomed = false;
    weapon->OnShootingPrepared();
    game.RunSeconds(weapon->ZoomInCallDelay + weapon->shootingFocusDelay);
    // Listening starts once both delays are over, so a request sent sooner does not count. The
    // callback writes to a local variable and therefore has to be removed before this returns.
    const int listener = engine::Bus::Listen("SetCameraFov", weapon.Get(), [&] { zoomed = true; });
    Await(AnimatorState::Aim, "come up");
    Picture(0.1f, "2_aim");
    engine::Bus::RemoveById("SetCameraFov", listener);
    // Fails both ways: for a scope that does not zoom and for a zoom without a scope.
    Expect(zoomed == weapon->_hasScope, row.name + " asks for the zoom exactly when it has a scope");
  }

  /// Says whether the shot emptied the magazine.
  bool ShootAndReload() {
    ShootData shot;
    // Straight ahead at the height of the bench, which also stands at 1.7.
    shot.fireDirectDestPos = {0, 1.7f, 100};
    shot.weaponType = GlobalTypes::WeaponType{row.weaponType};
    weapon->OnShootGo(shot);
    Await(AnimatorState::Fire, "fire");
    Picture(0.04f, "3_fire");
    game.RunSeconds(0.3f);
    // Ends the shot by hand and reads the state straight after, as this call decides between
    // filling the magazine and reloading a round. The result picks the moment and the name of the
    // picture.
    weapon->shooterWeapon->FireEnd();
    const bool fills = weapon->shooterWeapon->aniState() == corvane::State::Fill;
    Picture(fills ? 0.62f : 0.36f, fills ? "5_fill" : "4_reload");
    return fills;
  }

  Session& game;
  const corvane::WeaponDefine& row;
  engine::Ref<ArmController> weapon;
  std::set<std::string_view> pictured;
};

void EmptyTwoMagazines(Handler& handler) {
  // Takes no weapon, so it relies on the one that the handler's constructor has put in use.
  const int rounds = corvane::CacheDataClass::GetMagazine();
  for (int shot = 1; shot <= 2 * rounds; ++shot) {
    handler.Raise();
    // With a magazine of 5, shots 5 and 10 must fill and the others must not. The second magazine
    // shows that filling restores the full count.
    Expect(handler.ShootAndReload() == (shot % rounds == 0), handler.row.name + " fills exactly when it is empty");
    handler.Await(AnimatorState::Idle, "be ready again");
  }
}

const Tour kHandling("Weapons.Handling", [](Session& game) {
  game.Boot();
  engine::Scenes::LoadNow("Bake_Harbour");
  const auto aim = engine::SpawnFromText(kBench)->Get<AimController>();
  for (const corvane::WeaponDefine& row : Tables().Weapon) {
    Handler handler(game, *aim, row);
    handler.Await(AnimatorState::Idle, "be picked up");
    handler.Picture(0.5f, "1_rest");

    // Lets go after a tenth of a second, before the weapon is up. It must find its way back to
    // rest, or the raises that follow would start from the wrong state.
    handler.weapon->OnShootingPrepared();
    game.RunSeconds(0.1f);
    handler.weapon->OnRelax();
    handler.Await(AnimatorState::Idle, "come down after an early release");

    if (row.isCommon) {
      EmptyTwoMagazines(handler);
    } else {
      handler.Raise();
      if (row.id != kGrenade) handler.ShootAndReload();  // A throw needs a battle to land in.
    }
  }
});

}  // namespace
}  // namespace playtest
