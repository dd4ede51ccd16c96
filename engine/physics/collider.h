#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Collider;
class Mesh;
class RigidBody;
class Solid;

enum class Axis { X, Y, Z };

struct Hit {
  Ref<Collider> collider;
  Vec3 point, normal;
  /// How far the ray or shape travelled.
  float distance = 0;
};

/// A shape that queries find and bodies bump into. It belongs to the nearest `RigidBody` at or above it.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  const Ref<RigidBody>& Body() const;
  Bounds WorldBounds();
  /// The point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point);
  /// Against this collider alone, enabled or not.
  std::optional<Hit> Raycast(Ray ray, float maxDistance);

  Vec3 center;
  /// Stops nothing, and reports what enters it.
  bool trigger = false;
  /// Off for a collider that only serves the simulation.
  bool queryable = true;
  float friction = 0.6f;
  float bounciness = 0;

  /// A shape in local units. Fields can be written at any time, so the engine compares these to notice a change.
  struct Form {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Triangles };

    Kind kind = Kind::Box;
    /// Round shapes have their radius in x and their height in y.
    Vec3 size;
    Axis axis = Axis::Y;
    const Mesh* mesh = nullptr;

    bool operator==(const Form&) const = default;
  };
  virtual Form LocalForm() const = 0;
  /// The engine's side of the collider, up to date with its fields and pose.
  Solid& Synced();
  /// The same as it was last brought up to date, or null before that.
  Solid* LastSynced() const { return solid.get(); }

 private:
  friend class Simulation;

  ENGINE_COMPONENT(Collider, center, trigger, queryable, friction, bounciness);

  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Solid> solid;
  /// Among the simulation's colliders, while it is running.
  int place = -1;
  mutable StructureCache<Ref<RigidBody>> body;
};

class BoxCollider : public Collider {
 public:
  Form LocalForm() const override { return {Form::Kind::Box, size}; }

  Vec3 size{1};

 private:
  ENGINE_COMPONENT(BoxCollider, size);
};

class SphereCollider : public Collider {
 public:
  Form LocalForm() const override { return {Form::Kind::Sphere, Vec3(radius)}; }

  float radius = 0.5f;

 private:
  ENGINE_COMPONENT(SphereCollider, radius);
};

class CapsuleCollider : public Collider {
 public:
  Form LocalForm() const override { return {Form::Kind::Capsule, {radius, height, radius}, axis}; }

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::Y;

 private:
  ENGINE_COMPONENT(CapsuleCollider, radius, height, axis);
};

class CylinderCollider : public Collider {
 public:
  Form LocalForm() const override { return {Form::Kind::Cylinder, {radius, height, radius}, axis}; }

  float radius = 0.5f;
  float height = 1;
  Axis axis = Axis::Y;

 private:
  ENGINE_COMPONENT(CylinderCollider, radius, height, axis);
};

/// Takes the shape of `mesh`, or else of the object's own model. On a dynamic body it is always convex.
class MeshCollider : public Collider {
 public:
  Form LocalForm() const override;

  Asset<Mesh> mesh;
  bool convex = false;

 private:
  ENGINE_COMPONENT(MeshCollider, mesh, convex);

  void OnBound() override;
  void Verify() override;
};

}  // namespace engine
