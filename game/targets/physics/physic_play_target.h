#pragma once

#include "game/targets/model/animation_player.h"

namespace engine {
class RigidBody;
}

/// A target in a stack. It is held in place until "OPEN_ALL_RIGIBODY" names it, and "BOOM_DESTROY" breaks or throws it.
class PhysicPlayTarget : public AnimationPlayer {
 public:
  float hit(Result sr, Shot data, int life, engine::Vec2 direction) override { return displayTime; }

  bool IsWhole() const { return model && model->IsActiveInScene(); }
  /// Whether a list of "OPEN_ALL_RIGIBODY" means this target. An empty one means all.
  bool IsNamedIn(const std::vector<int>& ids) const;
  /// Lets go of the targets that this one holds up.
  void ReleaseOthers() const;
  engine::Vec3 GetModelRigiPos() const;

 protected:
  void OnCreate() override;
  /// Hides the model and plays what goes with that.
  virtual void DeathEffect() = 0;
  /// It lies within the blast's range.
  virtual void OnCaughtInBlast(engine::Vec3 position, float range, float power) = 0;
  /// Plays the death effect, and shows the pieces where the model has got to.
  std::vector<engine::Ref<engine::SceneObject>> SwapForPieces();
  void ShatterInBlast(engine::Vec3 position, float range);
  /// It broke without being shot: it counts as dead at once, and goes when its pieces have lain a while.
  void Retire();
  /// What its first zone is worth, shown where it is.
  void AddScore() const;

  /// How long its pieces stay.
  float displayTime = 2;
  engine::Ref<engine::SceneObject> model, partsModel;
  std::vector<engine::Ref<engine::RigidBody>> mModelRigis;

 private:
  ENGINE_COMPONENT(PhysicPlayTarget, displayTime, model, partsModel);

  void OnOpenRigibody(const std::vector<int>& ids);
  void OnBoomDestroy(engine::Vec3 position, float range, float power);
};
