#pragma once

#include "engine/physics/solid.h"

namespace engine {

/// A rigid body's side of the simulation.
class Motion : public Participant {
 public:
  explicit Motion(RigidBody& owner);

  Collider* ColliderAt(int childIndex) const override;

  /// Brings shape, mass, settings and pose up to date with the components. Only for a dynamic body.
  void Prepare();
  /// Takes the body out of the simulation, at rest.
  void Retire();
  /// Follows the object if something else has moved it.
  void FollowObject();
  /// Brings back a fast, small body that has passed through the ground or a wall within the last step.
  void UndoTunnelling(const btCollisionWorld& world);
  /// Moves the object to the body's pose, `fraction` of the way through the last step.
  void MoveObject(float fraction);
  /// Accepts the object's present pose as the one that the body gave it.
  void NoteObjectPose();
  /// The pose of the object's origin in the body's own frame, which lies at the centre of mass.
  Vec3 Origin() const { return -centerOfMass; }
  /// How many objects lie above the owner's.
  int Depth();

  RigidBody& owner;
  btRigidBody body;
  btTransform poseBeforeStep;
  Vec3 velocityBeforeStep;

 private:
  struct Piece {
    Ref<Collider> collider;
    int shapeVersion;
  };
  /// A piece as it is being looked for.
  struct Found {
    Collider* collider;
    int shapeVersion;
  };

  /// A running collider met in the search for pieces, and whether it was a trigger then.
  struct Seen {
    Collider* collider;
    bool trigger;
  };
  /// The pieces are those colliders found last, while no collider joined or left the simulation, the hierarchy kept
  /// its structure and none of them became a trigger or ceased to be one.
  struct Search {
    std::vector<Seen> seen;
    uint64_t structure = ~uint64_t{0}, colliders = ~uint64_t{0};
  };
  /// What the mass and its spread were worked out from.
  struct Settings {
    float mass;
    Vec3 frozenPosition, frozenRotation;
    float drag, angularDrag;

    bool operator==(const Settings&) const = default;
  };

  static void CollectPieces(SceneObject& object, std::vector<Seen>& seen);
  /// Says whether the search was made anew. Otherwise the colliders found are those that were found last.
  bool FindPieces(std::vector<Found>& found);
  void Rebuild();
  void ApplySettings();

  std::vector<Piece> pieces;
  std::vector<std::shared_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  Vec3 centerOfMass;
  float thickness = 0;
  std::optional<uint32_t> poseVersion;
  StructureCache<int> depth;
  Search search;
  /// None until settings are applied to the shape that the body has now.
  std::optional<Settings> applied;
};

/// Ties a limp bone to the one above it for as long as it exists, or until either leaves the simulation.
class Joint {
 public:
  /// `rest` is the child's rotation in its parent at which all angles are 0.
  Joint(Motion& parent, Motion& child, Quat rest, Vec2 twist, float swing);
  ~Joint();

  bool IsLinked() const;

 private:
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine
