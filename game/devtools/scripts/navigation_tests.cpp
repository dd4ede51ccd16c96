/*
 * NavPoint tests one spot against the navigation mesh and shows the answer as a colour, while
 * EnemyTest sends an agent round the points of kPath. Its OnFrame does one job at a time: it
 * crosses a link, or moves on to the next point on arrival, or restores the walking state after a
 * crossing. The routines started at step 0 run beside those frames and share the agent's speed,
 * its baseOffset and the "StateIndex" value with them.
 */
#include "game/devtools/scripts/navigation_tests.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(NavPoint, Check);
ENGINE_REGISTER(EnemyTest);

bool NavPoint::Check() {
  constexpr float kLeastChange = 9.99999944e-11f;
  const engine::Vec3 at = Object().Position();
  const auto surface = engine::NavSurface::Current();
  lastSample = surface ? surface->Nearest(at, kSampleDistance) : std::nullopt;
  // The mesh point must lie within kMostOffset and not above the object: 0.3 over the mesh passes,
  // 0.3 under it fails.
  const bool valid = lastSample && glm::distance(*lastSample, at) <= kMostOffset && at.y >= lastSample->y;
  const auto renderer = Get<engine::Renderer>();
  if (!renderer) return valid;
  const auto material = renderer->OwnMaterial();
  const engine::Vec4 wanted = (valid ? okColor : noOkColor).ToVec4(), now = material->GetColor().ToVec4();
  const engine::Vec4 change = wanted - now;
  // The material is written only when the colour really differs, since this runs on each frame.
  if (glm::dot(change, change) >= kLeastChange) material->SetColor(valid ? okColor : noOkColor);
  return valid;
}

void EnemyTest::OnFirstFrame() {
  agent = Get<engine::NavAgent>();
  agent->autoTraverseOffMeshLink = false;
  stepIndex = 0;
  canJump = true;
  mAnimator->SetInt("StateIndex", 1);
  agent->SetDestination(kPath[0]);
  agent->speed = kSpeed;
}

void EnemyTest::NextPoint() {
  // The index runs 0 to 3 and wraps. Clearing jumpDetla matters, as jump() would otherwise find it
  // past 1 and skip its loop.
  if (++stepIndex >= maxStepIndex) {
    stepIndex = 0;
    canJump = true;
    jumpDetla = 0;
  }
  mAnimator->SetInt("StateIndex", 1);
  agent->SetDestination(kPath[stepIndex]);
}

void EnemyTest::OnFrame() {
  // canJump lets the pair start once per lap. The rise begins after 1 second and lasts about 1
  // more, which is when changeWalk brings the walking state back.
  if (stepIndex == 0 && canJump) {
    Start(jump());
    Start(changeWalk());
    canJump = false;
  }
  if (agent->IsOnOffMeshLink()) return CrossLink();
  if (!agent->IsPathPending() && agent->RemainingDistance() <= agent->stoppingDistance) {
    NextPoint();
  } else if (init1) {
    mAnimator->SetInt("StateIndex", 1);
    init1 = false;
  }
}

void EnemyTest::CrossLink() {
  // The first frame of a crossing fixes both ends. At 0.4 of the 0.8 seconds the object is halfway
  // between them, raised by the curve's value at 0.5.
  if (init3) {
    init3 = false;
    mAnimator->Play("New State");
    mAnimator->SetInt("StateIndex", 12);
    startPos = Object().Position();
    endPos = agent->CurrentOffMeshLinkData().endPos + engine::kUp * agent->baseOffset;
  }
  offlinkDetla += engine::Time::Delta();
  const float t = offlinkDetla / duration;
  Object().SetPosition(engine::Lerp(startPos, endPos, engine::Clamp01(t)) + engine::kUp * curve.Evaluate(t));
  if (offlinkDetla <= duration) return;
  agent->CompleteOffMeshLink();
  offlinkDetla = 0;
  init1 = init3 = true;
}

engine::Routine EnemyTest::jump() {
  co_await engine::Seconds(1);
  mAnimator->SetInt("StateIndex", 12);
  agent->speed = kSpeed;
  while (jumpDetla <= 1) {
    agent->baseOffset = curve.Evaluate(jumpDetla);
    jumpDetla += engine::Time::Delta();
    co_await engine::NextFrame();
  }
  agent->baseOffset = 0;
}

engine::Routine EnemyTest::changeWalk() {
  co_await engine::Seconds(2);
  mAnimator->SetInt("StateIndex", 1);
  agent->speed = kSpeed;
}

engine::Routine EnemyTest::changeAtatck() {
  co_await engine::Seconds(1.2f);
  mAnimator->SetInt("StateIndex", 10);
  mAnimator->SetTrigger("Attack");
  agent->speed = kSpeed;
}

engine::Routine EnemyTest::FaceToPlayer() {
  agent->angularSpeed = 0;
  engine::Vec3 toPlayer = kPlayer - Object().Position();
  toPlayer.y = 0;
  const engine::Quat from = Object().Rotation(), to = engine::LookRotation(toPlayer);
  for (float t = 0; t < duration; t += engine::Time::Delta()) {
    Object().SetRotation(engine::Slerp(from, to, t / duration));
    co_await engine::NextFrame();
  }
  Object().SetRotation(to);
}
