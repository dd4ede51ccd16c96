#pragma once

#include <optional>

#include "tools/playtest/session.h"

class Shooter;

namespace playtest {

/// The bot's finger. It watches where the weapon points and drags to correct that, a frame at a time.
class TriggerFinger {
 public:
  explicit TriggerFinger(Session& game) : game(game) {}

  bool IsDown() const { return isDown; }
  /// Whether the middle of the screen is free of widgets.
  bool HasRoom() const;
  /// Goes down where it has the most room to drag towards the point.
  void Press(engine::Ref<Shooter> shooter, engine::Vec3 towards);
  /// Runs one frame of following the point, and returns by how many degrees a shot would have missed it before.
  float Steer(engine::Vec3 point, bool allowForWind);
  void MoveToCancelArea();
  /// Returns once the game has seen the finger go. Does nothing if it is up.
  void Lift();

 private:
  /// Degrees to the right and up.
  engine::Vec2 Bearing(engine::Vec3 direction) const;
  engine::Vec2 Miss(engine::Vec3 point, bool allowForWind) const;
  /// Where the finger must be for the aim to turn by that much in the next frame.
  engine::Vec2 PlaceFor(engine::Vec2 turn) const;

  Session& game;
  engine::Ref<Shooter> weapon;
  bool isDown = false;
  engine::Vec2 pressedAt;
  std::optional<engine::Vec2> lastBearing;
};

}  // namespace playtest
