#pragma once

#include "engine/scene/component.h"

struct ShootData;

namespace engine {
class Particles;
class Trail;
}  // namespace engine

/// Plays an effect and puts it away after a while. One without particles is never put away.
class DelayDisable : public engine::Component {
 public:
  /// With a shot, it faces along the surface normal of that shot's last hit.
  virtual void PlayEff(engine::Vec3 pos, std::shared_ptr<ShootData> shootData = nullptr, bool local = false);
  virtual void StopEff();
  /// Plays it where it is.
  void PlayEffOnly(bool needAutoStop);
  /// Plays it to its end, then destroys it.
  void PlayEffectForTest();
  void StopEffectForTest();

  float delay = 2;
  /// Replaces the z of the position that it is played at, if `EnableZ`.
  float z = 0;
  bool EnableZ = true;
  engine::Ref<engine::SceneObject> shotMark;
  /// All at and beneath its object, unless the template lists some.
  std::vector<engine::Ref<engine::Particles>> mPs;
  bool usePool = false;
  /// It stays where it was attached, and lets go when it stops.
  bool isZombieFire = false;
  bool isPlaying = false;

 protected:
  void OnBound() override;
  void OnDestroy() override { pendingStop.Stop(); }

 private:
  ENGINE_COMPONENT(DelayDisable, delay, z, EnableZ, shotMark, mPs, usePool, isZombieFire);

  void Place(engine::Vec3 pos, const ShootData* shootData, bool local);

  engine::RoutineHandle pendingStop;
};

/// An effect that also draws a trail while it plays.
class ArrowFxDelay : public DelayDisable {
 public:
  /// The position is always the world's.
  void PlayEff(engine::Vec3 pos, std::shared_ptr<ShootData> shootData = nullptr, bool local = false) override;
  void PlayEff(engine::Ref<engine::SceneObject> parent);
  void StopEff() override;

  engine::Ref<engine::Trail> mRenderer;

 private:
  ENGINE_COMPONENT(ArrowFxDelay, mRenderer);
};
