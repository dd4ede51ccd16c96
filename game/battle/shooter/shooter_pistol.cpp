// The pistol, which fires a whole volley at one release.

#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/battle/projectile/arrow_effect_manager.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapons/arm_controller.h"
#include "game/data/features/contrast_test.h"
#include "game/rewards/draw/reward_info_contrl.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

using engine::Vec3;

namespace {

/// Up to a degree off in each direction.
Vec3 Scatter(float distance) {
  constexpr float kTangentOfOneDegree = 0.0174550656f;
  // At a distance of 20 the reach is about 0.35, so a bullet lands up to that far off along x and
  // along y.
  const float reach = distance * kTangentOfOneDegree;
  const float across = engine::Random::Range(-reach, reach);
  return {across, engine::Random::Range(-reach, reach), 0};
}

}  // namespace

// Gives the point under the sights, or the point at full range when the ray meets nothing, so
// PistolFire has a place to aim at either way.
Vec3 Shooter::PistolPreTargetRaycast() const {
  const auto [from, dir] = SightLine();
  const auto hit = engine::Physics::Raycast({from, dir}, kRange, engine::Triggers::Ignore);
  return hit ? hit->point : from + engine::Normalized(dir) * kRange;
}

engine::Routine Shooter::PistolFire(Vec3 fireStartPos, GlobalTypes::WeaponType weaponType) {
  // Bullets are stored by index, and a larger volley before this one would leave entries that
  // PistolBowShootAnim and ArrowLoadedSuccess would take for new ones.
  mCurPlayer->curShootDataDict.clear();
  bulletFlying = true;
  mCurPlayer->ArrowSpeedFactor = armCtrl->bulletSpeed;

  // The direction is taken from the muzzle to the sighted point, not along the sight line, because
  // the two start from different places.
  const Vec3 toTarget = PistolPreTargetRaycast() - fireStartPos;
  // The first bullet flies without scatter, and exists even if bulletsInOneShoot is 0. A volley of
  // 8 is this one and seven scattered ones.
  std::vector<ShootResult_Raycast> rays{CastAimRay(fireStartPos, toTarget)};
  while (std::ssize(rays) < armCtrl->bulletsInOneShoot) {
    rays.push_back(CastAimRay(fireStartPos, toTarget + Scatter(glm::length(toTarget))));
  }
  for (int bullet = 0; bullet < std::ssize(rays); ++bullet) {
    const Shot data = NewShot(rays[bullet], fireStartPos, weaponType);
    co_await SweepOverFrames(data, IsShotgun(weaponType) ? kCoarseSteps : kFineSteps, nullptr);
    mCurPlayer->curShootDataDict[bullet] = data;
    // The unscattered bullet stands for the volley. It has to be set before PistolPostFire, since
    // PistolBowShootAnim dereferences CurShoot.
    if (bullet == 0) mCurPlayer->SetCurShoot(data);
  }
  PistolPostFire();
}

void Shooter::PistolPostFire() {
  Start(PistolBowShootAnim());
  if (!corvane::ContrastTest::fastShooting && HasRifle()) TargetMgr()->PauseRoundAnim(Round());
  if (View() && View()->rewardCtrl) View()->rewardCtrl->UseItemReduceAttackRange();
}

engine::Routine Shooter::PistolBowShootAnim() {
  armCtrl->OnShootGo(*mCurPlayer->CurShoot());
  // One hit among the bullets is enough for the hit clip.
  const bool anyHit =
      std::ranges::any_of(mCurPlayer->curShootDataDict, [](const auto& bullet) { return bullet.second->getHited(); });
  PlayBowAnimation(anyHit ? Bow_Anim::hit : Bow_Anim::shoot);
  // Reset before the first request, because ArrowLoadedSuccess uses it to pick the record for each
  // arrow.
  launchArrowIndex = 0;
  const float interval = armCtrl->oneBulletShootDelay;
  for (int left = armCtrl->bulletsInOneShoot; left > 0; --left) {
    RequestArrow(&Shooter::ArrowLoadedSuccess);
    co_await engine::Seconds(interval);
  }
}

// Arrows take the bullet records in the order in which they finish loading, since the index moves
// on only when an arrow is launched.
void Shooter::ArrowLoadedSuccess(engine::Ref<ArrowObject> arrow) {
  MountArrow(*arrow);
  arrowFxMgr->preLoadWhenArrowOK();
  TargetMgr()->PauseRoundAnim(Round());
  const auto bullet = mCurPlayer->curShootDataDict.find(launchArrowIndex);
  // An arrow beyond the recorded bullets stays mounted and is not launched.
  if (bullet == mCurPlayer->curShootDataDict.end()) return;

  const Shot data = bullet->second;
  if (arrow->arrowTail) arrow->arrowTail->SetActive(true);
  if (const auto last = data->getFinalHitTarget()) {
    arrow->final_to = TargetMgr()->FindObject(Round(), last->id);
    arrow->targetPos = last->hitRealPos;
  }
  Launch(*arrow, data);
  ++launchArrowIndex;
  armCtrl->SpawnBullet();
}
