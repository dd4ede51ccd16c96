/*
 * Moves objects along set paths by writing their positions from routines, one step a frame. The
 * platform computes each place as an offset from stored origins, for itself and its riders alike,
 * so errors do not add up and the riders keep their spacing. The flying piece leaves the physics
 * simulation for the length of its arc and is handed back at the end.
 */
#include "game/targets/physics/physic_play_movers.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/physics/physic_play_break_ctrl.h"

using engine::Time;
using engine::Vec3;

ENGINE_REGISTER(PhysicPlayMoveCtrl);
ENGINE_REGISTER(PhysicPlayParabolaCtrl);

void PhysicPlayMoveCtrl::OnFirstFrame() {
  // Riders and their origins are recorded before the first move, since each later position is
  // measured from them. Without a breakCtrl the platform still moves, but carries nothing.
  if (breakCtrl && breakCtrl->targetObj) FindRiders();
  from = Object().Position();
  if (during > 0) Start(Travel(2 * delay));
}

void PhysicPlayMoveCtrl::FindRiders() {
  const TargetObject& platform = *breakCtrl->targetObj;
  const auto targets = platform.GetTargetMgr()->GetRoundTargets(platform.mShootRound);
  for (const int id : platform.m_shape->moveRigiBody) {
    // Takes the first living target of the platform's round with that id; an id without one is
    // skipped.
    const auto rider = std::ranges::find_if(
        targets, [&](const auto& target) { return !target->IsDead() && target->m_shape->targetDataID == id; });
    if (rider != targets.end()) riders.push_back({(*rider)->m_objShape, (*rider)->getWorldPos()});
  }
}

// Stopping the old routine first keeps two of them from writing the position in turn.
void PhysicPlayMoveCtrl::Play() {
  StopAllRoutines();
  Start(Travel(0));
}

engine::Routine PhysicPlayMoveCtrl::Travel(float wait) {
  co_await engine::RealSeconds(wait);
  bool mReverse = false;
  do {
    for (const double start = Time::Real(); Time::Real() - start < during; co_await engine::NextFrame()) {
      // With during = 4, one second into a backward pass the share is 0.25 and the curve is read
      // at 0.75. Clamping holds a curve that overshoots between the two ends.
      const float share = static_cast<float>(Time::Real() - start) / during;
      MoveTo(engine::Clamp01(animationCurve.Evaluate(mReverse ? 1 - share : share)));
    }
    mReverse ^= ballMoveType == MoveType::PingPang;
  } while (ballMoveType != MoveType::One);
}

void PhysicPlayMoveCtrl::MoveTo(float progress) {
  const Vec3 offset = moveDestPos * progress;
  Object().SetPosition(from + offset);
  for (const Rider& rider : riders) {
    // A rider's shape may be gone before the platform stops, hence the check.
    if (rider.shape) rider.shape->SetPosition(rider.origin + offset);
  }
}

engine::Routine PhysicPlayParabolaCtrl::Fly() {
  constexpr float kLiftOffDistance = 0.5f;
  constexpr float kTumble = -5;
  const Vec3 origin = Object().Position();
  co_await engine::Until([&] { return glm::distance(Object().Position(), origin) > kLiftOffDistance; });

  // A kinematic body is not moved by forces or gravity, which would otherwise fight the positions
  // set below.
  Get<engine::RigidBody>()->kinematic = true;
  const Vec3 start = Object().Position();
  const Vec3 end = origin + endPos;
  // The height is a world height, not one above the start. The curve only reaches halfway to it:
  // with both ends at 0 and flyHeight 80, the top is at 40.
  const Vec3 middle((start.x + end.x) / 2, flyHeight, (start.z + end.z) / 2);
  const Vec3 spin = glm::abs(engine::Random::InsideSphere()) * 10.0f;
  const float seconds = glm::distance(start, end) / mFlySpeed;
  for (float flown = 0; flown < seconds; flown += Time::Delta()) {
    const float t = flown / seconds;
    Object().SetPosition(engine::Lerp(engine::Lerp(start, middle, t), engine::Lerp(middle, end, t), t));
    Object().Rotate(spin * Time::Delta() * kTumble, engine::Space::World);
    co_await engine::NextFrame();
  }
  Debris::Free(Object()).AddForce(-engine::kUp * explosionForce, engine::ForceMode::Impulse);
}
