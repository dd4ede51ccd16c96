#pragma once

#include <vector>

#include "engine/scene/component.h"

class BirdAnimatorController;
class LandingSpot;
class LevelFlockController;
class NormalAnimatorController;

/// The perches of an animal or a tree, and the rules by which birds come to them.
class LandingSpotController : public engine::Component {
 public:
  void ScareAll();
  /// Each perch calls a bird after a while.
  void LandAll();
  bool IsLandMax() const;

  // Both are empty until the flock has arrived.
  engine::Ref<BirdAnimatorController> GetNearestBird(engine::Vec3 pos) const;
  engine::Ref<BirdAnimatorController> GetBirdByID() const;

  // Of the animal that carries the perches; false for anything else.
  bool IsMove() const;
  bool IsDead() const;

  std::vector<engine::Ref<LandingSpot>> spotList;
  int landMaxCount = 3;
  /// The target row of the birds that may come; 0 for any, negative for none.
  int birdID = 0;
  /// Whether the level's standing birds start here.
  bool landOnStart = false;
  /// Whether scared birds are called back.
  bool ScareAndDelayLand = false;
  /// Least and most: the seconds until a perch calls, and the distance of a bird that it may call.
  engine::Vec2 autoCatchDelay{10, 20}, checkBirdDistance{5, 2000};
  /// The distances at which a bird brakes, is drawn in, and has arrived.
  float bigLandDistance = 5, middleLandDistance = 0.8f, smallLandDistance = 0.3f;
  /// Whether a perched bird keeps its own heading.
  bool randomRotate = false;
  float landedRotateSpeed = 0.01f;
  bool onlyBirdsAbove = true;
  bool takeClosest = false;

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(LandingSpotController, spotList, landMaxCount, birdID, landOnStart, ScareAndDelayLand,
                   autoCatchDelay, checkBirdDistance, bigLandDistance, middleLandDistance, smallLandDistance,
                   randomRotate, landedRotateSpeed, onlyBirdsAbove, takeClosest);

  void OnGetLevelFlock(engine::Ref<LevelFlockController> flock);

  engine::Ref<LevelFlockController> levelFlock;
  engine::Ref<NormalAnimatorController> normalAnimCtrl;
};
