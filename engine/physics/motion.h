#pragma once

#include "engine/physics/solid.h"

namespace engine {

/// A rigid body's side of the simulation.
class Motion : public Participant {
 public:
  explicit Motion(RigidBody& owner);

  Collider* ColliderAt(int childIndex) const override;

  /// Brings shape, mass, settings and pose up to date with the components. Only for a dynamic body. A caller that
  /// prepared it moments ago, with nothing run since, may say that its pieces are still the same.
  void Prepare(bool samePieces = false);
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

  static void CollectPieces(SceneObject& object, std::vector<Found>& found);
  void Rebuild();
  void ApplySettings();

  std::vector<Piece> pieces;
  std::vector<std::shared_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  Vec3 centerOfMass;
  float thickness = 0;
  std::optional<uint32_t> poseVersion;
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
