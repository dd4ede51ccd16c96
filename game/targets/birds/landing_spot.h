#pragma once

#include "engine/scene/component.h"

class BirdAnimatorController;
class LandingSpotController;

/// A perch: it calls a bird from the flock, guides it in and holds it.
class LandingSpot : public engine::Component {
 public:
  /// Calls a bird after a delay in that range; at once unless `minDelay` is above 0.
  void GetFlockChild(float minDelay, float maxDelay);
  void GetFlockChild();
  /// Shows one of the level's hidden standing birds here.
  void InstantLand();
  /// Sends its bird off, and calls none.
  void ReleaseFlockChild();
  bool IsLandBird() const { return static_cast<bool>(bird); }
  bool IsPerched() const { return bird && _gotcha; }
  /// Takes the roll out of a bird that is pitched.
  void StraightenBird();

  /// On its way here, or perched.
  const engine::Ref<BirdAnimatorController>& Bird() const { return bird; }

 protected:
  void OnLateFrame() override;

 private:
  ENGINE_COMPONENT(LandingSpot, spotCtrl);

  void Approach(engine::Vec3 seat);
  void Settle(engine::Vec3 seat, float distance);
  void RotateBird();
  void SetBird(engine::Ref<BirdAnimatorController> newBird);
  void Vacate();

  engine::Ref<LandingSpotController> spotCtrl;
  engine::Ref<BirdAnimatorController> bird;
  /// The frames for which the bird has been turning; the longer, the faster.
  int lerpCounter = 0;
  /// The bird has arrived and is pinned.
  bool _gotcha = false;
  /// The pending call.
  engine::RoutineHandle cor;
};
