#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

class Shooter;
class TargetObject;
struct ShootData;
struct ShootResult;

namespace playtest {

/// The bot's eye. It judges a line of fire by trying it out with the game's own sweep, which changes nothing.
class Spotter {
 public:
  /// A place on a target, which moves with it.
  struct Mark {
    engine::Vec3 Position() const { return anchor->PointToWorld(offset); }
    /// Whether the target is still alive and showing.
    bool IsThere() const;

    engine::Ref<TargetObject> target;
    engine::Ref<engine::SceneObject> anchor;
    engine::Vec3 offset;
    /// Of a shot at it; above 0.
    int worth = 0;
  };

  /// Whether the target is alive and showing.
  static bool IsStanding(const TargetObject& target);

  /// Given a target, it wants that one and no other.
  explicit Spotter(engine::Ref<Shooter> weapon, engine::Ref<TargetObject> only = nullptr);

  /// The best place with a clear line of fire: on `preferred` if it has one, and otherwise on the target that is worth
  /// the most for the least turning.
  std::optional<Mark> Choose(engine::Ref<TargetObject> preferred = nullptr) const;
  /// Of a shot fired now: 0 for nothing of use, and less for a hit on something that must be spared.
  int WorthOfFiring() const { return Worth(*ShotFiredNow()); }
  bool WouldMiss() const;

 private:
  bool Wants(const TargetObject& target) const;
  std::optional<Mark> BestMarkOn(engine::Ref<TargetObject> target) const;
  std::shared_ptr<ShootData> ShotFiredNow() const;
  std::shared_ptr<ShootData> TryOut(engine::Ray line) const;
  int Worth(const ShootData& shot) const;

  engine::Ref<Shooter> weapon;
  engine::Ref<TargetObject> only;
  bool hasOnly;
};

}  // namespace playtest
