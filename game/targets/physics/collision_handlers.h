#pragma once

#include "engine/physics/physics.h"

class PhysicPlayBottleCtrl;
class PhysicPlayBreakCtrl;

/// Sits on a body of a block in a stack, and turns its contacts into what they mean for the game.
class BlockContactHandler : public engine::Component, public engine::ContactHandler {
 public:
  engine::Ref<PhysicPlayBreakCtrl> breakCtrl;

 protected:
  float Speed() const;

 private:
  ENGINE_COMPONENT(BlockContactHandler, breakCtrl);
};

/// Raises dust when the body lands hard, and wakes the targets that it holds up once it moves.
class PhysicPlayCollusionHandler : public BlockContactHandler {
 public:
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  ENGINE_COMPONENT(PhysicPlayCollusionHandler, dropGroundSpeed, openRigiSpeed);

  float dropGroundSpeed = 2;
  float openRigiSpeed = 0.3f;
  /// It has raised its dust, and ignores all else.
  bool mCollision = false;
  bool mSendOpenRigi = false;
};

/// Once the block has been woken, breaks it when it lands, is hit hard, or meets anything after a long fall.
class PhysicPlayDropBreakHandler : public BlockContactHandler {
 public:
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  ENGINE_COMPONENT(PhysicPlayDropBreakHandler);

  void OnCreate() override;
  void OnFrame() override;
  void OnOpenRigibody(const std::vector<int>& ids);
  bool IsHardEnough(const engine::Contact& contact) const;

  bool IsCheckCollision = false;
  engine::Vec2 mOriginPos;
  bool mFallDone = false;
};

/// Rumbles for a while from the body's first contact on.
class PhysicPlayRollCollusionHandler : public BlockContactHandler {
 public:
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  ENGINE_COMPONENT(PhysicPlayRollCollusionHandler);

  void OnDisable() override;
  engine::Routine Rumble();

  bool hasRolled = false;
  bool rumbling = false;
};

/// Also breaks the block when either side of a contact moves fast enough.
class PhysicPlayBoomCollusionHandler : public PhysicPlayRollCollusionHandler {
 public:
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  ENGINE_COMPONENT(PhysicPlayBoomCollusionHandler);
};

/// Tells a bottle that it has reached the ground.
class PhysicPlayBottleCollusionHandler : public engine::Component, public engine::ContactHandler {
 public:
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  ENGINE_COMPONENT(PhysicPlayBottleCollusionHandler, bottleCtrl);

  engine::Ref<PhysicPlayBottleCtrl> bottleCtrl;
};
