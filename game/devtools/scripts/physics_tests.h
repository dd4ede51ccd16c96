#pragma once

#include "engine/debug/debug_widgets.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

class NormalBehavior;

namespace engine {
class Button;
}

/// Lets two linked bodies fall under physics, together or one at a time, and puts them back.
class TestRagdollCtrl : public engine::Component {
 public:
  void SatrtRagdoll();
  void SonRagdoll() { Flip(*son); }
  void FatherRagdoll() { Flip(*father); }
  void Reset();

  engine::Ref<engine::RigidBody> father, son;

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(TestRagdollCtrl, father, son);

  static void SetFalling(engine::RigidBody& body, bool falling);
  static void Flip(engine::RigidBody& body) { SetFalling(body, body.kinematic); }

  bool start = false;
  engine::Vec3 originPos, originPosSon;
  engine::Quat originRotation, originRotationSon;
};

/// Pushes its body along its forward axis; it floats until it first touches something.
class ForceTest : public engine::Component, public engine::DebugDrawn, public engine::ContactHandler {
 public:
  void AddForce();
  void ResetBody();
  void OnDebugDraw() override;
  void OnContactBegin(const engine::Contact& contact) override;

  float force = 10;
  engine::ForceMode fm = engine::ForceMode::Impulse;

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(ForceTest, force, fm);

  engine::Ref<engine::RigidBody> mRigid;
  engine::Vec3 ori_pos;
  engine::Quat ori_rotate;
};

/// Keeps the point where the target stood, in this object's own space, on the target as it moves.
class FollowingTest : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_target;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  ENGINE_COMPONENT(FollowingTest, m_target);

  engine::Vec3 m_localTargetPosition;
};

/// Tries a ground animal's reactions: the right button stops it, the left one knocks the part under the pointer.
class Test02 : public engine::Component {
 public:
  static constexpr float kHitPower = 20;

  /// The animal's part under that screen point, if any; and the ray that found it.
  std::optional<std::pair<engine::Hit, engine::Ray>> PartAt(engine::Vec2 point) const;
  void ResetAnimal();

  engine::Ref<NormalBehavior> normalBehavior;
  engine::Ref<engine::Button> hit, alert, reset;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(Test02, normalBehavior, hit, alert, reset);
};
