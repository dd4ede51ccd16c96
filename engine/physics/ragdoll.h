#pragma once

#include "engine/asset/fields.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Joint;
class Motion;
class RigidBody;

/// Lets an animated figure flinch, fall limp and get up again. Each bone gets a kinematic `RigidBody` if it has none.
/// A bone's index is its body part.
class Ragdoll : public Component {
 public:
  struct Bone {
    Ref<SceneObject> bone;
    float mass = 1;
    /// The bone's bulk while limp, besides its own colliders: a capsule from its origin to the local point `to`.
    float radius = 0.1f;
    Vec3 to;
    /// How far the joint to the bone above it turns from the rest pose: from and to about x, and either way about y
    /// and z.
    Vec2 twist{-45, 45};
    float swing = 20;

    ENGINE_RECORD(bone, mass, radius, to, twist, swing)
  };

  enum class State { Animated, Limp, Recovering };

  Ragdoll();
  ~Ragdoll() override;

  State CurrentState() const { return state; }
  Ref<RigidBody> BodyOf(int part) const;
  /// The bone that the collider sits on or under, or -1.
  int PartOf(const Collider& collider) const;

  /// Jolts the part and lets it spring back, while the animation goes on.
  void Flinch(int part, Vec3 force);
  /// Hands the figure to the simulation and disables its animator. Forces are impulses; the second is shared among all
  /// bones by their mass. Making the bodies kinematic afterwards leaves the figure as it lies.
  void Fall(int part, Vec3 partForce, Vec3 bodyForce = {});
  /// Moves the object under its first bone, enables the animator and blends back to it.
  void Recover();

  /// Raised by `Flinch` and `Fall`.
  Signal<> struck;
  /// `eventSeconds` after a fall.
  Signal<> timeEnded;
  /// As recovery begins, with the figure still lying, and when it has ended.
  Signal<> recovering, recovered;

  /// Parents before their children.
  std::vector<Bone> bones;
  float eventSeconds = 5;
  /// Recovers by itself when the event time ends.
  bool getsUp = false;
  float blendSeconds = 0.5f;

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  struct Limb {
    int parent = -1;
    Ref<RigidBody> body;
    Ref<SceneObject> bulk;
    std::unique_ptr<Joint> joint;
    Pose rest, fallen;
    Quat restInParent;
    /// What the animation set, while a flinch or blend is laid over it.
    std::optional<Pose> animated;
  };

  ENGINE_COMPONENT(Ragdoll, bones, eventSeconds, getsUp, blendSeconds);

  void OnCreate() override;
  void OnDisable() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void Verify() override;

  void SetLimp(bool limp);
  void Settle();
  void RemoveOverlay();
  void ApplyFlinch();
  void ApplyBlend();

  std::vector<Limb> limbs;
  std::vector<const Motion*> prepared;
  State state = State::Animated;
  /// Whether any limb has an animated pose to be put back, so that a frame without one need not look at every limb.
  bool overlaid = false;
  float stateSeconds = 0;
  /// How long the limp figure has lain almost still while awake.
  float stillSeconds = 0;
  struct {
    int part = -1;
    Vec3 axis;
    float seconds = 0;
  } flinch;
};

}  // namespace engine
