/*
 * Four separate test components move bodies or animals and, but for FollowingTest, can put them
 * back. TestRagdollCtrl and ForceTest record the starting pose first and return to it on reset.
 * FollowingTest corrects its own position on each late frame, and Test02 turns clicks into calls
 * on a NormalBehavior.
 */
#include "game/devtools/scripts/physics_tests.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "game/targets/animals/collision_function_script.h"
#include "game/targets/animals/normal_animator_controller.h"
#include "game/targets/animals/normal_behavior.h"

ENGINE_REGISTER(TestRagdollCtrl, SatrtRagdoll, SonRagdoll, FatherRagdoll, Reset);
ENGINE_REGISTER(ForceTest, AddForce, ResetBody);
ENGINE_REGISTER(FollowingTest);
ENGINE_REGISTER(Test02, ResetAnimal);

void TestRagdollCtrl::OnCreate() {
  originPos = father->Object().Position();
  originRotation = father->Object().Rotation();
  originPosSon = son->Object().Position();
  originRotationSon = son->Object().Rotation();
}

// Kinematic and gravity are kept opposite, which is what lets Flip read the kinematic flag alone
// to decide the next state.
void TestRagdollCtrl::SetFalling(engine::RigidBody& body, bool falling) {
  body.kinematic = !falling;
  body.gravity = falling;
  if (!falling) body.Halt();
}

// Both bodies take the shared flag, whatever each was doing. If the son was dropped alone while
// start is false, this call leaves both falling.
void TestRagdollCtrl::SatrtRagdoll() {
  start = !start;
  SetFalling(*father, start);
  SetFalling(*son, start);
}

// The bodies leave the simulation before their poses are restored, and start is cleared so that
// the next SatrtRagdoll drops them again.
void TestRagdollCtrl::Reset() {
  start = false;
  SetFalling(*father, false);
  SetFalling(*son, false);
  father->Object().SetPosition(originPos);
  father->Object().SetRotation(originRotation);
  son->Object().SetPosition(originPosSon);
  son->Object().SetRotation(originRotationSon);
}

void ForceTest::OnFirstFrame() {
  ori_pos = Object().Position();
  ori_rotate = Object().Rotation();
  mRigid = Get<engine::RigidBody>();
  mRigid->gravity = false;
}

void ForceTest::OnContactBegin(const engine::Contact&) { mRigid->gravity = true; }

void ForceTest::AddForce() { mRigid->AddForce({0, 0, force}, fm); }

// Motion is halted and gravity goes off again, so the body floats at its first pose until the next
// contact.
void ForceTest::ResetBody() {
  mRigid->Halt();
  Object().SetPosition(ori_pos);
  Object().SetRotation(ori_rotate);
  mRigid->gravity = false;
}

void ForceTest::OnDebugDraw() {
  if (engine::DebugWidgets::Button({0, 0, 200, 200}, "Force")) AddForce();
  if (engine::DebugWidgets::Button({0, 200, 200, 200}, "Reset")) ResetBody();
}

void FollowingTest::OnCreate() { m_localTargetPosition = Object().PointToLocal(m_target->Position()); }

// The stored point is taken through the current transform, so turning this object swings it round
// the target. If the target moves by 2 along x and nothing turns, drift is (2, 0, 0).
void FollowingTest::OnLateFrame() {
  const engine::Vec3 drift = m_target->Position() - Object().PointToWorld(m_localTargetPosition);
  Object().SetPosition(Object().Position() + drift);
}

void Test02::OnFirstFrame() {
  hit->clicked.Add(this, [this] { normalBehavior->Hit(); });
  alert->clicked.Add(this, [this] { normalBehavior->Alert(); });
  reset->clicked.Add(this, [this] { ResetAnimal(); });
}

std::optional<std::pair<engine::Hit, engine::Ray>> Test02::PartAt(engine::Vec2 point) const {
  const auto camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::Ray ray = camera->ScreenRay(point);
  constexpr float kThroughTheScene = 10000;
  // Trigger zones around the animal come first along the ray; the body is the first hit that is a part of it.
  for (const engine::Hit& found : engine::Physics::RaycastAll(ray, kThroughTheScene)) {
    if (!found.collider) continue;
    const engine::SceneObject& part = found.collider->Object();
    // The script may sit on the collider's object or on its direct parent; no higher ancestor is
    // looked at.
    if (part.Get<CollisionFunctionScript>() || (part.Parent() && part.Parent()->Get<CollisionFunctionScript>()))
      return std::pair(found, ray);
  }
  return std::nullopt;
}

void Test02::OnFrame() {
  using engine::Input;
  // The right button is tested first, so a press that counts as both stops the animal and does not
  // knock it. Clicks that miss the animal do nothing.
  if (Input::KeyPressed(engine::Key::RightMouse)) {
    if (PartAt(Input::PointerPosition())) normalBehavior->StopBehavior();
  } else if (Input::PointerPressed()) {
    if (const auto part = PartAt(Input::PointerPosition()))
      normalBehavior->RagdollManagerHit(part->first.point, part->second.direction, kHitPower);
  }
}

// The animator is enabled before Idle() is asked for, and Play() comes last. Both the controller
// and its animator may be absent.
void Test02::ResetAnimal() {
  normalBehavior->OpenRigibody(false);
  if (const auto& controller = normalBehavior->animatorController) {
    if (controller->animator) controller->animator->SetEnabled(true);
    controller->Idle();
  }
  normalBehavior->Play();
}
