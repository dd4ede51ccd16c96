#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace engine {
struct Hit;
}

class TargetManager;
class TargetObject;
struct ShootData;
struct ShootResult;

/// Walks a shot's straight flight in equal steps, and writes every target that it meets into the shot's record.
/// On a range the zone met first counts; in a hunt, the best zone of each animal.
class ShotSweep {
 public:
  ShotSweep(std::shared_ptr<ShootData> shot, engine::Ref<TargetManager> targets, int steps);

  bool IsOver() const { return stopped || stepsDone == steps; }
  /// Whether a solid target ended the flight.
  bool WasStopped() const { return stopped; }
  int Steps() const { return steps; }
  void Step();

  /// Adds what a ray meets on the layer of supplementary zones.
  void RaySupplement(engine::Ray ray);

  /// The targets whose alert zones the flight crossed.
  std::vector<engine::Ref<TargetObject>> alerted;
  /// Whether the last thing met was a target.
  bool mHitMonster = false;

 private:
  using Result = std::shared_ptr<ShootResult>;

  /// The stretch of one step.
  struct Leg {
    engine::Vec3 from, to, direction;
    float length, startTime, seconds;
  };

  /// True when the flight ends on this leg.
  bool CheckValidCollision(const Leg& leg);
  std::vector<engine::Hit> Cast(const Leg& leg) const;
  float SpreadPerMetre() const;
  bool RecordFirstZones(const Leg& leg, const std::vector<engine::Hit>& hits);
  bool RecordBestZones(const Leg& leg, const std::vector<engine::Hit>& hits);
  engine::Ref<TargetObject> AnimalStruckBy(const engine::Hit& hit);
  bool Merge(const std::vector<Result>& found);
  Result* ResultFor(const TargetObject& target) const;
  static Result NewResult(const Leg& leg, const engine::Hit& hit, engine::Ref<TargetObject> target);

  std::shared_ptr<ShootData> shot;
  engine::Ref<TargetManager> targets;
  bool isHunt;
  float flightSeconds;
  int steps;
  int stepsDone = 0;
  bool stopped = false;
};
