/*
 * Switches a figure's bones between animation and simulation, and lays flinches and the blend
 * after a fall over the animated pose. A fall makes the bodies dynamic, and the fixed steps then
 * tie them with joints and put them to sleep once they lie still. Recovery makes them kinematic
 * again and blends from the fallen pose to the animated one. `OnLateFrame` saves each bone's
 * animated pose before it changes it, and the next `OnFrame` puts it back. `limbs` and `bones`
 * share their indices throughout.
 */
#include "engine/physics/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/motion.h"
#include "engine/physics/rigid_body.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

constexpr float kFlinchSeconds = 0.5f;
constexpr float kFlinchDegrees = 30;
/// A stronger blow would tear the joints apart.
constexpr float kFastestThrow = 15;
constexpr float kLimpDrag = 0.1f;
constexpr float kLimpAngularDrag = 2;
/// A limp figure whose bones all move slower than this, metres and radians a second, for the time lies still.
constexpr float kStillSpeed = 0.1f, kStillSpin = 1, kSettleSeconds = 0.3f;

// Shortens the velocity to the limit and keeps its direction: (0, 0, 40) becomes (0, 0, 15).
Vec3 Limited(Vec3 velocity) { return MoveTowards(Vec3(), velocity, kFastestThrow); }

Ref<SceneObject> AddBulk(const Ragdoll::Bone& bone) {
  const auto bulk = SceneObject::Create("Bulk", bone.bone);
  bulk->SetActive(false);
  bulk->SetLocalPosition(bone.to * 0.5f);
  bulk->SetLocalRotation(FromToRotation(kUp, bone.to));
  const auto capsule = bulk->Add<CapsuleCollider>();
  capsule->radius = bone.radius;
  // The collider's height includes both half spheres: a bone 0.4 long with radius 0.1 makes it
  // 0.6.
  capsule->height = glm::length(bone.to) + 2 * bone.radius;
  capsule->queryable = false;
  return bulk;
}

}  // namespace

ENGINE_REGISTER(Ragdoll);

Ragdoll::Ragdoll() = default;
Ragdoll::~Ragdoll() = default;

void Ragdoll::Verify() {
  if (bones.empty() || std::ranges::any_of(bones, [](const Bone& bone) { return !bone.bone; })) {
    throw ContentError("it needs bones, each naming its `bone`");
  }
}

void Ragdoll::OnCreate() {
  for (const Bone& bone : bones) {
    Limb limb;
    // A later match replaces an earlier one, so with parents listed first the nearest bone above
    // wins: after hips and spine, a head within both gets the spine, 1.
    for (int above = 0; above < std::ssize(limbs); ++above) {
      if (bone.bone->IsWithin(*bones[above].bone)) limb.parent = above;
    }
    if (limb.parent >= 0)
      limb.restInParent = glm::conjugate(bones[limb.parent].bone->Rotation()) * bone.bone->Rotation();
    limb.rest = {bone.bone->LocalPosition(), bone.bone->LocalRotation()};
    limb.body = bone.bone->GetOrAdd<RigidBody>();
    limb.body->mass = bone.mass;
    limb.body->drag = kLimpDrag;
    limb.body->angularDrag = kLimpAngularDrag;
    // With an id other than 0, `Motion::FollowObject` no longer moves the body after its object
    // once it has been placed.
    limb.body->State().ragdoll = Id();
    limbs.push_back(std::move(limb));
  }
  SetLimp(false);
}

void Ragdoll::OnDisable() {
  for (Limb& limb : limbs) limb.joint.reset();
}

// A part out of range, such as the -1 of `PartOf`, makes `at` throw.
Ref<RigidBody> Ragdoll::BodyOf(int part) const { return bones.at(part).bone->GetOrAdd<RigidBody>(); }

int Ragdoll::PartOf(const Collider& collider) const {
  // Goes backwards so that the lowest bone wins: a collider on a forearm also lies within the
  // upper arm, which is listed before it.
  for (int part = static_cast<int>(bones.size()) - 1; part >= 0; --part) {
    if (collider.Object().IsWithin(*bones[part].bone)) return part;
  }
  return -1;
}

void Ragdoll::SetLimp(bool limp) {
  for (size_t part = 0; part < limbs.size(); ++part) {
    Limb& limb = limbs[part];
    // Joints are only dropped here; `OnFixedStep` makes them once both bodies are prepared.
    limb.joint.reset();
    limb.body->heldByRagdoll = limb.body->kinematic = !limp;
    limb.body->gravity = limp;
    if (limp && !limb.bulk) limb.bulk = AddBulk(bones[part]);
    if (limb.bulk) limb.bulk->SetActive(limp);
  }
}

void Ragdoll::Flinch(int part, Vec3 force) {
  if (state == State::Limp) {
    BodyOf(part)->AddForce(Limited(force / bones.at(part).mass), ForceMode::VelocityChange);
  } else {
    // Replaces a flinch still under way and starts its time at 0 again. The axis lies across the
    // force, so that the bone tilts along it.
    flinch = {part, glm::cross(kUp, force)};
  }
  struck();
}

void Ragdoll::Fall(int part, Vec3 partForce, Vec3 bodyForce) {
  state = State::Limp;
  stateSeconds = stillSeconds = 0;
  flinch = {};
  if (const auto animator = Object().GetInChildren<Animator>()) animator->SetEnabled(false);
  SetLimp(true);

  float mass = 0;
  for (const Bone& bone : bones) mass += bone.mass;
  for (Limb& limb : limbs) {
    // A pose saved for an overlay must not be put back on a bone that is now limp.
    limb.animated.reset();
    // Dividing by the whole mass gives each bone the same velocity: 50 on a figure of mass 10 adds
    // 5 to each. The struck part's own push is limited separately and comes on top.
    limb.body->AddForce(Limited(bodyForce / mass), ForceMode::VelocityChange);
  }
  BodyOf(part)->AddForce(Limited(partForce / bones.at(part).mass), ForceMode::VelocityChange);
  struck();
}

void Ragdoll::Recover() {
  if (state != State::Limp) return;
  state = State::Recovering;
  stateSeconds = 0;
  SetLimp(false);

  SceneObject& hips = *bones.front().bone;
  const Vec3 lying = hips.Position();
  // Moving the object carries the hips along, so they are set back to where they lay. The fallen
  // poses are local and must be read after that.
  Object().SetPosition({lying.x, Object().Position().y, lying.z});
  hips.SetPosition(lying);
  overlaid = true;
  for (size_t part = 0; part < limbs.size(); ++part) {
    limbs[part].fallen = {bones[part].bone->LocalPosition(), bones[part].bone->LocalRotation()};
    // The next `RemoveOverlay` puts the bones in their rest pose, so one that the animation leaves
    // alone blends to that instead of staying fallen.
    limbs[part].animated = limbs[part].rest;
  }
  if (const auto animator = Object().GetInChildren<Animator>()) animator->SetEnabled(true);
  recovering();
}

void Ragdoll::OnFixedStep() {
  if (state != State::Limp) return;
  // Nothing else runs in this loop, so a body prepared once in it stays as it was prepared.
  prepared.clear();
  const auto prepare = [&](Motion& motion) {
    // A bone with several children comes up once for each of them.
    if (std::ranges::find(prepared, &motion) != prepared.end()) return;
    motion.Prepare();
    prepared.push_back(&motion);
  };
  for (size_t part = 0; part < limbs.size(); ++part) {
    Limb& limb = limbs[part];
    if (limb.parent < 0 || !limb.body->IsDynamic() || !limbs[limb.parent].body->IsDynamic()) continue;
    Motion& parent = limbs[limb.parent].body->State();
    // Both bodies need their present poses before the joint is made, as its constructor works out
    // the anchor from them.
    prepare(parent);
    prepare(limb.body->State());
    if (limb.joint && limb.joint->IsLinked()) continue;
    limb.joint =
        std::make_unique<Joint>(parent, limb.body->State(), limb.restInParent, bones[part].twist, bones[part].swing);
  }
  Settle();
}

// Joints held at their limits keep a fallen figure trembling long after it has come to rest, and each trembling bone
// keeps the whole figure awake. So a figure that lies almost still for a moment is put to sleep as a whole.
void Ragdoll::Settle() {
  bool awake = false, still = true;
  for (const Limb& limb : limbs) {
    const RigidBody& body = *limb.body;
    if (!body.IsDynamic()) continue;
    awake |= !body.IsAsleep();
    still &= body.Speed() <= kStillSpeed && glm::length(body.AngularVelocity()) <= kStillSpin;
  }
  // Counts only while something is awake and every dynamic bone is slow; one faster bone starts
  // the time anew.
  stillSeconds = awake && still ? stillSeconds + Time::kFixedStep : 0;
  if (stillSeconds < kSettleSeconds) return;
  for (const Limb& limb : limbs) limb.body->Sleep();
  stillSeconds = 0;
}

void Ragdoll::OnFrame() {
  const float before = std::exchange(stateSeconds, stateSeconds + Time::Delta());
  // True in the one frame that crosses the event time, such as from 4.99 to 5.01 for 5. If a
  // listener has called `Recover` already, the second call does nothing.
  if (state == State::Limp && before <= eventSeconds && stateSeconds > eventSeconds) {
    timeEnded();
    if (getsUp) Recover();
  }
  RemoveOverlay();
}

void Ragdoll::OnLateFrame() {
  if (state != State::Recovering && flinch.part < 0) return;
  overlaid = true;
  for (size_t part = 0; part < limbs.size(); ++part) {
    const SceneObject& bone = *bones[part].bone;
    if (!limbs[part].animated) limbs[part].animated = {bone.LocalPosition(), bone.LocalRotation()};
  }
  // The blend sets whole poses and would wipe out a flinch applied before it.
  if (state == State::Recovering) ApplyBlend();
  if (flinch.part >= 0) ApplyFlinch();
}

void Ragdoll::RemoveOverlay() {
  if (!overlaid) return;
  for (size_t part = 0; part < limbs.size(); ++part) {
    const std::optional<Pose> pose = std::exchange(limbs[part].animated, std::nullopt);
    if (!pose) continue;
    bones[part].bone->SetLocalPosition(pose->position);
    bones[part].bone->SetLocalRotation(pose->rotation);
  }
  overlaid = false;
}

void Ragdoll::ApplyFlinch() {
  flinch.seconds += Time::Delta();
  const float progress = Clamp01(flinch.seconds / kFlinchSeconds);
  // One swing forth and a weaker one back, dying away: about 17 degrees at a quarter of the time,
  // 0 at half, -2 at three quarters and 0 at the end.
  const float degrees = kFlinchDegrees * std::sin(progress * 2 * kPi) * (1 - progress) * (1 - progress);
  SceneObject& bone = *bones.at(flinch.part).bone;
  bone.SetRotation(AngleAxis(degrees, flinch.axis) * bone.Rotation());
  if (progress == 1) flinch = {};
}

void Ragdoll::ApplyBlend() {
  // The lower bound keeps a blend time of 0 from dividing by zero. With 0.5 seconds, the weight is
  // 0.16 after 0.125 and 0.5 after 0.25.
  const float weight = glm::smoothstep(0.0f, std::max(blendSeconds, 1e-3f), stateSeconds);
  for (size_t part = 0; part < limbs.size(); ++part) {
    const Limb& limb = limbs[part];
    bones[part].bone->SetLocalPosition(Lerp(limb.fallen.position, limb.animated->position, weight));
    bones[part].bone->SetLocalRotation(Slerp(limb.fallen.rotation, limb.animated->rotation, weight));
  }
  if (weight < 1) return;
  // Set before the signal, so that listeners see the figure as animated and may make it fall
  // again.
  state = State::Animated;
  recovered();
}

}  // namespace engine
