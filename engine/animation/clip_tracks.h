#pragma once

#include <cstdint>
#include <memory>
#include <span>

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
  explicit RestTurn(Vec4 rest) : turn(ToQuat(rest)), turns(ToEuler(turn)) {}

  Quat turn;
  /// The turns about each of its axes, which channels that set some angles outright keep for the others.
  EulerTurns turns;
};

/// All that one clip does to one property of one object.
struct Channel {
  enum class Mode : std::uint8_t { Absolute, Offset, Factor };
  static constexpr int kAllAxes = -1;

  /// On lines of its own, so that what a value is worked out from takes one or two.
  struct alignas(64) Layer {
    Mode mode = Mode::Absolute;
    std::int8_t axis = kAllAxes;
    Track track;
  };
  using Layers = std::span<const Layer>;

  /// Empty when the object is optional and missing. Throws `ContentError` when the channel does not fit.
  Ref<SceneObject> FindTarget(SceneObject& root) const;
  Property Bind(SceneObject& target) const;

  /// What a channel's layers make of its property at that time. A rotation passes its `restTurn`, made of the same
  /// `rest`; anything else passes null.
  static Vec4 ValueAt(Layers layers, float time, Vec4 rest, const RestTurn* restTurn, bool stepped);
  /// One bit for each place of the value that it sets.
  unsigned Axes() const;

  /// Its clip's, which lie side by side for all of its channels.
  Layers layers;
  std::string path;
  bool optional = false;
  PropertyName property;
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
  ClipTracks() = default;
  /// The channels point into it.
  ClipTracks(const ClipTracks&) = delete;
  ClipTracks& operator=(const ClipTracks&) = delete;

  /// Reads a clip's properties and children. Returns its length.
  float Read(const Data& document);
  RootMotion MotionBetween(float fromSeconds, float toSeconds) const;

  std::vector<Channel> channels;
  /// Null in most clips. Every step of a state asks, and two pointers side by side answer on one line.
  std::unique_ptr<Track> motion, heading;

 private:
  /// The channels' layers, channel by channel, so that posing a clip reads them in one sweep.
  std::vector<Channel::Layer> layers;
};

}  // namespace engine
