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
  };
  /// What a property that steps takes of a blend: the value of its heaviest clip, and for one that is assigned, what
  /// that value was written as.
  struct Heaviest {
    float weight = 0;
    Vec4 value;
    const Data* source = nullptr;
  };

  /// What a slot needs only when it is bound, written by layers or assigned. It stays in its place while the slots
  /// move, so that code run by a property's `assign` or `set` may bind more clips here.
  struct Far {
    Property property;
    Blend layer;
    Heaviest layerHeaviest;
    const Data* assigned = nullptr;
    Ref<SceneObject> object;
    PropertyName name;
  };

  /// What posing reads of a bone lies on its first two lines, and the rest turns of angles set outright on the third.
  struct alignas(64) Slot {
    void Add(Channel::Layers layers, unsigned axes, float seconds, float weight, Blend& into, Heaviest& heaviestInto);
    /// Lays the layer's blend over the one beneath.
    void Fold();
    void Write(Others others);
    void Set(Vec4 value, unsigned axes);
    Vec4 Get() const { return transform ? GetOwn(*transform, kind) : far->property.Get(); }
    void Rest(Vec4 value);

    Blend blend;
    /// The axes that do not stand at rest.
    unsigned movedAxes = 0;
    PropertyKind kind;
    /// A position or rotation below the root, which is put back on every frame since a ragdoll may have moved it.
    bool isBone;
    /// The property's `steps`, and whether it has an `assign`.
    bool steps, assigns;
    Vec4 rest, written;
    /// The property's, followed only while `holder` lives.
    SceneObject* transform;
    Ref<Tracked> holder;
    /// For a rotation, made of `rest`.
    RestTurn restTurn{Vec4(0, 0, 0, 1)};
    std::unique_ptr<Far> far;
    /// Only for a property that steps, as all that are assigned do.
    Heaviest heaviest;
  };

  /// What a channel moves, and how, in few enough bytes that a clip's channels lie on few lines.
  struct Bound {
    Channel::Layers Layers() const { return {layers, layerCount}; }

    /// The channel's.
    const Channel::Layer* layers;
    std::uint32_t layerCount : 28;
    /// The channel's `Axes`.
    std::uint32_t axes : 4;
    /// Into `slots`; `kMissing` where the channel's object is missing.
    int slot;
  };
  static constexpr int kMissing = -1;

  struct Binding {
    std::shared_ptr<const ClipTracks> tracks;
    /// One for each channel.
    std::vector<Bound> channels;
  };

  int SlotFor(const Channel& channel);
  Binding* Find(const ClipTracks& tracks);

  SceneObject& root;
  /// Side by side, in the order that their clips were bound.
  std::vector<Slot> slots;
  /// Few enough to be searched in turn, by their tracks, which lie apart so that the search reads little.
  std::vector<const ClipTracks*> boundTracks;
  std::vector<Binding> bindings;
  bool layering = false;
};

}  // namespace engine
