#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/clip_tracks.h"

namespace engine {

/// Mixes weighted moments of clips and writes the result to a hierarchy. It remembers each property's rest value,
/// which offsets start from and which makes up whatever weight the clips leave over.
class Pose {
 public:
  /// What happens to a property that no clip of the mix animates.
  enum class Others { Stay, Rest };

  /// `root` must outlive the pose.
  explicit Pose(SceneObject& root) : root(root) {}

  /// Finds the objects that the clip moves, unless they are known and alive, and logs those that are missing.
  void Bind(const Clip& clip);
  /// Takes whatever was changed from outside since the last `Write` as the new rest value.
  void AdoptChanges();

  /// The weights of one mix add up to 1 at most.
  void Mix(const Clip& clip, float seconds, float weight);
  /// What is mixed between these overrides what was mixed before, by its weight, for the properties that it moves.
  void BeginLayer() { layering = true; }
  void EndLayer();
  /// Writes the mix and starts a new one.
  void Write(Others others);

 private:
  struct Blend {
    Vec4 sum;
    float weight = 0;
    unsigned axes = 0;
    /// What steps takes the heaviest clip's value.
    float heaviest = 0;
    Vec4 heaviestValue;
    const Data* heaviestSource = nullptr;
  };

  struct Slot {
    void Add(const Channel& channel, unsigned axes, float seconds, float weight, Blend& into);
    /// Lays the layer's blend over the one beneath.
    void Fold();
    void Write(Others others);
    void Set(Vec4 value, unsigned axes);

    // What every frame reads comes first.
    Blend blend;
    /// The axes that do not stand at rest.
    unsigned movedAxes = 0;
    const Data* assigned = nullptr;
    Vec4 rest, written;
    PropertyKind kind;
    /// A position or rotation below the root, which is put back on every frame since a ragdoll may have moved it.
    bool isBone;
    Property property;
    /// For a rotation; worked out when first needed.
    std::optional<RestTurn> restTurn;
    Blend layer;
    Ref<SceneObject> object;
    PropertyName name;
  };

  /// A channel and the slot that it moves.
  struct Bound {
    const Channel* channel;
    /// Null where the channel's object is missing.
    Slot* slot;
    /// The channel's `Axes`.
    unsigned axes;
  };

  struct Binding {
    std::shared_ptr<const ClipTracks> tracks;
    /// One for each channel.
    std::vector<Bound> channels;
  };

  Slot* SlotFor(const Channel& channel);
  Binding* Find(const ClipTracks& tracks);

  SceneObject& root;
  /// Each in a place of its own, which bindings point at.
  std::vector<std::unique_ptr<Slot>> slots;
  /// By the clips' tracks; few enough to be searched in turn.
  std::vector<std::pair<const ClipTracks*, std::unique_ptr<Binding>>> bindings;
  bool layering = false;
};

}  // namespace engine
