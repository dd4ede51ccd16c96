#pragma once

#include <memory>

#include "engine/animation/property.h"
#include "engine/animation/track.h"

namespace engine {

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

  /// `restAngles` are those of a rotation's rest value, which only a rotation that is set outright needs.
  Vec4 ValueAt(float time, Vec4 rest, Vec3 restAngles, bool stepped) const;
  bool NeedsRestAngles() const;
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
