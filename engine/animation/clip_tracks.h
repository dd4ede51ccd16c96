#pragma once

#include <memory>

#include "engine/animation/property.h"
#include "engine/animation/track.h"

namespace engine {

/// `first * second`, without the work when either is no turn at all. A zero may come out with the other sign, which
/// makes no difference to a pose: its mix adds every value to +0.
Quat Then(Quat first, Quat second);

/// The turns about each axis by some angles, which `FromEuler` puts together about y, then x, then z.
struct EulerTurns {
  explicit EulerTurns(Vec3 degrees);
  /// `FromEuler(degrees)`, but for the sign of a zero, for angles that differ from those given at most in the places
  /// that `changed` has a bit for. The turns about the other axes are those worked out here.
  Quat With(Vec3 degrees, unsigned changed) const;

  Quat yaw, pitch, roll, yawPitch;
};

/// A rotation's rest value, and what its channels need of it, worked out once.
struct RestTurn {
  explicit RestTurn(Vec4 rest) : turn(ToQuat(rest)), angles(ToEuler(turn)), turns(angles) {}

  Quat turn;
  Vec3 angles;
  EulerTurns turns;
};

/// All that one clip does to one property of one object.
struct Channel {
  enum class Mode { Absolute, Offset, Factor };
  static constexpr int kAllAxes = -1;

  struct Layer {
    Mode mode = Mode::Absolute;
    int axis = kAllAxes;
    Track track;
  };

  /// Empty when the object is optional and missing. Throws `ContentError` when the channel does not fit.
  Ref<SceneObject> FindTarget(SceneObject& root) const;
  Property Bind(SceneObject& target) const;

  /// A rotation needs `restTurn`, made of the same `rest`; anything else may pass null.
  Vec4 ValueAt(float time, Vec4 rest, const RestTurn* restTurn, bool stepped) const;
  /// One bit for each place of the value that it sets.
  unsigned Axes() const;

  std::string path;
  bool optional = false;
  PropertyName property;
  std::vector<Layer> layers;
  /// The file and line.
  std::string where;
};

/// How far a clip carries its object, in that object's own axes.
struct RootMotion {
  Vec3 offset;
  float degrees = 0;
};

/// The part of a clip that never changes once read.
struct ClipTracks : std::enable_shared_from_this<ClipTracks> {
  /// Reads a clip's properties and children. Returns its length.
  float Read(const Data& document);
  RootMotion MotionBetween(float fromSeconds, float toSeconds) const;

  std::vector<Channel> channels;
  std::optional<Track> motion, heading;
};

}  // namespace engine
