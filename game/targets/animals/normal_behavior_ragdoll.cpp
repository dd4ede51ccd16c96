/*
 * Hands an animal's body over from animation to physics, for a flinch or for its death.
 * PrepareRagdoll keeps the bodies kinematic until then and listens for the end of the ragdoll's
 * timer, which makes them kinematic again and runs the stored death callback. A flinch also frees
 * the bodies, but RecoverFromHit follows half a second later and, if the animal still lives, gives
 * them back to the animation and usually sends it running.
 */
#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/global_constans.h"

using engine::Vec3;

namespace {

constexpr float kLimpSeconds = 5;
constexpr float kRecoverySeconds = 0.5f;
/// No bone is this far from a wound, so a flinch shakes the whole body.
constexpr float kFlinchBoneDistance = 50;

/// Sets the twist of the first two bones that go by either name. The first bone stands in for one that is missing.
void LimitTwist(engine::Ragdoll& ragdoll, const std::string& left, const std::string& right,
                const std::vector<float>& limits) {
  if (limits.size() < 2) return;
  int slotsLeft = 2;
  for (engine::Ragdoll::Bone& bone : ragdoll.bones) {
    const std::string& name = bone.bone->Name();
    // Names match by substring and in bone order; once two bones have matched, the rest are passed
    // over.
    if (slotsLeft == 0 || !(engine::Contains(name, left) || engine::Contains(name, right))) continue;
    bone.twist = {limits[0], limits[1]};
    --slotsLeft;
  }
  if (slotsLeft > 0) ragdoll.bones.front().twist = {limits[0], limits[1]};
}

}  // namespace

void NormalBehavior::PrepareRagdoll() {
  if (!ragdoll) return;
  OpenRigibody(false);
  ragdoll->eventSeconds = kLimpSeconds;
  ragdoll->timeEnded.Add(this, [this] {
    OpenRigibody(false);
    // The callback is taken out before it is called, so it runs once even if the timer ends again.
    // After a mere flinch there is none to run.
    if (const auto call = std::exchange(s_deathCall, nullptr)) call();
  });
}

void NormalBehavior::OpenRigibody(bool open) {
  for (int part = 0; part < std::ssize(ragdoll->bones); ++part) {
    const auto body = ragdoll->BodyOf(part);
    body->kinematic = !open;
    body->gravity = open;
  }
}

float NormalBehavior::GetRagdollMass() const {
  float mass = 0;
  for (const auto& bone : ragdoll->bones) mass += bone.mass;
  return mass;
}

// Finds the nearest bone among those farther away than `beyond`. With bones at 10, 60 and 80, a
// `beyond` of 50 picks the one at 60, while -1 lets every bone count and picks the one at 10.
int NormalBehavior::NearestBone(Vec3 position, float beyond) const {
  int nearest = 0;
  float least = std::numeric_limits<float>::max();
  for (int part = 0; part < std::ssize(ragdoll->bones); ++part) {
    const float distance = glm::distance(ragdoll->bones[part].bone->Position(), position);
    if (distance <= beyond || distance >= least) continue;
    least = distance;
    nearest = part;
  }
  return nearest;
}

void NormalBehavior::RagdollManagerHit(Vec3 position, Vec3 direction, float hitPower) {
  RagdollManagerHit(NearestBone(position, kFlinchBoneDistance), direction, hitPower);
}

void NormalBehavior::RagdollManagerHit(int part, Vec3 direction, float hitPower) {
  if (!animatorController) return;
  animatorController->animator->SetBool(NormalAnimatorController::kLieDown, false);
  beginRagdollHit = true;
  StopNavWork();
  OpenRigibody(true);
  ragdoll->Flinch(part < 0 ? 1 : part, direction * hitPower);
  hitCor = corvane::Game::DelayedCall(this, [this] { RecoverFromHit(); }, kRecoverySeconds);
}

void NormalBehavior::RecoverFromHit() {
  beginRagdollHit = false;
  // A dead animal's bodies stay free, since its fall may be using them and would stop in mid-air
  // if they turned kinematic.
  if (IsDead()) return;
  animatorController->HitSupplementaryEvents();
  OpenRigibody(false);
  // An attack that is already playing goes on; a new animator command would cancel the callback
  // that reports the blow.
  if (animatorController->animator->IsIn("Attack.Attack01")) return;
  animatorController->CrossFadeIdle();
  Run();
}

void NormalBehavior::RagdollManagerDeath(Vec3 position, Vec3 direction, float pointPower, float globalPower,
                                         std::function<void()> deathCall) {
  ragdoll->BodyOf(0)->Unfreeze();
  OpenRigibody(true);
  if (IsLieDown() && animatorController->animator->IsIn("Base Layer.Idle.Normal.Behavior")) LockLegs();
  // Stored before the fall starts, so that it is in place whenever the timer ends.
  s_deathCall = std::move(deathCall);
  ragdoll->Fall(NearestBone(position, -1), direction * pointPower, direction * globalPower);
}

void NormalBehavior::LockLegs() {
  const corvane::TargetDataDefine& row = *targetObject->m_targetData;
  // Animals that are not listed, or have no bone profile, fall with the twist limits their bones
  // already have.
  if (std::ranges::count(Ludra::GlobalConstans::LieDownAnimalIDs, row.ID) == 0 || row.boneProfileID <= 0) return;
  const auto* profile = Tables().GetAnimalProfileByID(row.boneProfileID);
  if (!profile) return;
  LimitTwist(*ragdoll, profile->leftElbow, profile->rightElbow, row.LegFrontIndex);
  LimitTwist(*ragdoll, profile->leftKnee, profile->rightKnee, row.LegBackIndex);
  LimitTwist(*ragdoll, profile->leftArm, profile->rightArm, row.LegBigFrontIndex);
  LimitTwist(*ragdoll, profile->leftHips, profile->rightHips, row.LegBigBackIndex);
}
