#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class PhysicPlayBreakCtrl;

/// A platform that moves between two places and carries the targets that its row names.
class PhysicPlayMoveCtrl : public engine::Component {
 public:
  enum class MoveType { One, Loop, PingPang };

  /// Starts from the beginning.
  void Play();

 private:
  struct Rider {
    engine::Ref<engine::SceneObject> shape;
    engine::Vec3 origin;
  };

  ENGINE_COMPONENT(PhysicPlayMoveCtrl, breakCtrl, moveDestPos, during, ballMoveType, delay, animationCurve);

  void OnFirstFrame() override;
  void FindRiders();
  engine::Routine Travel(float wait);
  void MoveTo(float progress);

  engine::Ref<PhysicPlayBreakCtrl> breakCtrl;
  /// From where it starts, so that one template serves anywhere on a range.
  engine::Vec3 moveDestPos;
  /// The seconds of one pass.
  float during = 0;
  MoveType ballMoveType = MoveType::One;
  float delay = 0;
  engine::Curve animationCurve = engine::Curve::Linear(0, 0, 1, 1);

  engine::Vec3 from;
  std::vector<Rider> riders;
};

/// A piece that, once it is released and has moved, flies on an arc to a set place and is slammed down there.
class PhysicPlayParabolaCtrl : public engine::Component {
 public:
  void OnOpenBezier() { Start(Fly()); }

 private:
  ENGINE_COMPONENT(PhysicPlayParabolaCtrl, mFlySpeed, flyHeight, endPos, explosionForce);

  engine::Routine Fly();

  float mFlySpeed = 10;
  /// Of the arc's middle control point.
  float flyHeight = 80;
  /// From where it starts.
  engine::Vec3 endPos;
  float explosionForce = 9000;
};
