#pragma once

#include "game/targets/model/animation_player.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
}  // namespace engine

/// A box whose button lets a clown spring out for a while.
class ClownController : public AnimationPlayer {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override;
  bool IsOpen() const { return mIsOpenBox; }

 private:
  ENGINE_COMPONENT(ClownController, SwingTime, anim, bellyCol, bottomRigi, anniuCol);

  void Verify() override;
  void OnFrame() override;

  float SwingTime = 10;
  engine::Ref<engine::Animator> anim;
  /// The clown's belly and the box's button.
  engine::Ref<engine::Collider> bellyCol, anniuCol;
  engine::Ref<engine::RigidBody> bottomRigi;
  bool mIsOpenBox = false;
  float mLastUpdateTime = 0;
  /// The box has hopped in this opening.
  bool mJump = false;
};
