#pragma once

#include <string>
#include <vector>

#include "tools/playtest/bot/spotter.h"
#include "tools/playtest/bot/trigger_finger.h"

namespace playtest {

/// Plays a battle that is loading or under way. It looks at the scene to decide where to aim, but acts only by touch.
/// Every operation throws `Failure` when the game keeps it waiting for too long.
class Bot {
 public:
  explicit Bot(Session& game) : game(game), finger(game) {}

  /// Both go on until the match has ended or a revive is offered, and return the number of shots.
  int PlayToWin();
  int ShootTheSky();

  /// Sits through loading, the opening, guides, the last shot and reloading. False if the battle is over instead.
  bool WaitUntilReady();
  /// Whether the match has ended or a revive is on offer.
  static bool IsOver();

  // These wait until the weapon is ready, and return as the shot leaves; false if none did.
  /// At the best thing in sight.
  bool ShootOnce();
  /// At the best zone of that target, even if it is one to spare.
  bool ShootAt(engine::Ref<TargetObject> target);
  bool ShootAt(engine::Vec3 point);
  /// Follows a place on the target that a shot can reach, and lets go once the aim has settled on it or, with a
  /// machine gun, once the target has fallen; for a weapon that has no cancel area, or a target that keeps moving. It
  /// also lets go when the target moves where the weapon cannot reach it, when the aim stops closing in on it, and
  /// after that many seconds. False if nothing was fired, or the aim never came near the target.
  bool ShootNear(engine::Ref<TargetObject> target, float mostSeconds = 15);
  bool ShootSkyOnce();

  // The steps of a shot.
  /// Raises the weapon if it is down and brings it onto the point. The finger stays down.
  bool AimAt(engine::Vec3 point);
  /// Lets go, and returns once the shot has been recorded.
  void Fire();
  /// Lets go on the cancel area.
  void Cancel();

  /// The battle's weapon controller, or empty.
  static engine::Ref<Shooter> Weapon();

  bool skipsOpening = true;
  bool allowsForWind = true;
  /// If set, the moments of the first shot are pictured as "<pictures>-aiming" and so on.
  std::string pictures;

 private:
  int KeepShooting(bool (Bot::*shoot)());
  bool ShootBest(const Spotter& spotter);
  bool Raise(engine::Vec3 towards);
  bool IsHolding() const;
  void DismissGuides();
  void Picture(std::string_view moment);
  void PictureFlight();

  Session& game;
  TriggerFinger finger;
  std::vector<std::string> picturesTaken;
};

}  // namespace playtest
