#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace engine {

class Component;
struct SceneRecord;

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };
enum class Inactive { Skip, Include };
enum class Space { Local, World };

/// A named node of the hierarchy with a pose and components. Include component.h to use it.
class SceneObject final : public Tracked {
 public:
  /// An empty, active object at its parent's origin, or at the root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

  /// A copy of this object and its descendants with their authored fields, named "<name>(Clone)", with the same local
  /// pose under `parent`.
  Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const;
  /// The same at a world pose, which is set before any component hears of the copy.
  Ref<SceneObject> Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) const;

  /// Takes effect at the end of the frame in which the game seconds have passed.
  void Destroy(float afterSeconds = 0);
  void DestroyNow();
  /// Moves the hierarchy that this object is in out of its scene, so that loading another does not destroy it.
  void KeepAcrossScenes();
  /// Empty for an object that is kept across scenes.
  const std::string& SceneName() const;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// "Root/Child/This".
  std::string Path() const;
  std::string Describe() const override { return Path(); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// 0 to 31; see layers.h.
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  void SetLayerRecursively(int value);

  /// The object's own switch.
  bool IsActive() const { return active; }
  /// Active, and so are all its ancestors.
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool value);

  Ref<SceneObject> Parent() const { return parent; }
  Ref<SceneObject> Root();
  void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Ref<SceneObject> ChildAt(int index) const;
  /// The descendant at a path such as "Box/Title", active or not. Throws when there is none.
  Ref<SceneObject> Child(std::string_view path);
  /// Like `Child`, but empty when there is none. A step may be ".."; "" and "." are the object itself.
  Ref<SceneObject> Find(std::string_view path);
  /// The first descendant of that name at any depth, or empty.
  Ref<SceneObject> FindDeep(std::string_view wanted);
  /// Every descendant whose path ends in these steps.
  std::vector<Ref<SceneObject>> FindAllEndingIn(std::string_view path);
  /// A snapshot, safe to walk while the hierarchy changes.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
  /// Back to the parent's origin, unturned and unscaled.
  void ResetLocalPose();

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const {
    if (moved) UpdateWorldPose();
    return worldRotation;
  }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales from the root down.
  Vec3 WorldScale() const {
    if (moved) UpdateWorldPose();
    return worldScale;
  }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void Translate(Vec3 offset, Space space = Space::Local);
  void Rotate(Vec3 degrees, Space space = Space::Local);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& LocalToWorld() const {
    if (moved) UpdateWorldPose();
    return localToWorld;
  }
  Vec3 PointToWorld(Vec3 point) const { return Vec3(LocalToWorld() * Vec4(point, 1)); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 PointToLocal(Vec3 point) const;
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }
  /// Changes whenever the world pose may have changed, so that others can tell when their copy of it is stale.
  uint32_t PoseVersion() const {
    if (moved) UpdateWorldPose();
    return poseVersion;
  }

  /// On an active object, the component's `OnCreate` and `OnEnable` run inside this call.
  template <class T>
  Ref<T> Add();
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// The first component that is a `T`, or empty.
  template <class T>
  Ref<T> Get() const {
    return FindComponent<T>();
  }
  /// The same for use on the spot; `T` may be an interface that is no component.
  template <class T>
  T* FindComponent() const {
    for (const auto& component : components) {
      if (T* match = Cast<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// Searches this object, then its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// Searches this object, active or not, then its descendants, depth first.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) {
      if (children[i]->active || inactive == Inactive::Include) found = children[i]->GetInChildren<T>(inactive);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    CollectDeep(found, inactive);
    return found;
  }

  /// Calls the registered method of that name on each component that has it, and says whether any had.
  /// The argument is converted to the method's parameter, if it has one.
  bool Send(std::string_view method, std::string_view argument = {});

  /// Changes whenever an object is given another parent or a component is added or destroyed, so that what a search
  /// through parents or children found can be kept until then.
  static uint64_t StructureVersion() { return structureVersion; }

  /// The memory that the pose, its version and the layer are read from, for a pass over many objects that asks for
  /// it ahead; the rest of the object is needed only once the hierarchy changed.
  std::span<const std::byte> PoseMemory() const {
    const auto* first = reinterpret_cast<const std::byte*>(&localPosition);
    return {first, reinterpret_cast<const std::byte*>(&worldScale + 1)};
  }
  /// For walks that run every frame and change nothing.
  const std::vector<std::shared_ptr<SceneObject>>& RawChildren() const { return children; }
  const std::vector<std::shared_ptr<Component>>& RawComponents() const { return components; }
  /// The component as a `T`, or null, also when it was destroyed; as quick as the searches by type.
  template <class T>
  static T* Cast(Component* component);

 private:
  friend class Lifecycle;

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = Cast<T>(component.get())) found.emplace_back(match);
    }
  }
  template <class T>
  void CollectDeep(std::vector<Ref<T>>& found, Inactive inactive) const {
    Collect(found);
    for (const auto& child : children) {
      if (child->active || inactive == Inactive::Include) child->CollectDeep(found, inactive);
    }
  }

  Component* Attach(std::shared_ptr<Component> component);
  static void StructureChanged() { ++structureVersion; }
  void MarkMoved();

  /// Brings the world pose up to date; only called while `moved`.
  void UpdateWorldPose() const;

  // What a pose is read or changed through lies together, on as few cache lines as can be: the local pose and the
  // switches first, then the world pose and the children that a move reaches.
  /// Set on roots only. A root without one is dormant, like a template's original.
  SceneRecord* scene = nullptr;
  alignas(64) Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  SceneObject* parent = nullptr;
  mutable uint32_t poseVersion = 0;
  int layer = 0;
  mutable bool moved = true;
  bool active = true;
  bool activeInScene = false;
  bool dying = false;

  alignas(64) mutable Mat4 localToWorld;
  mutable Quat worldRotation;
  mutable Vec3 worldScale{1};
  std::vector<std::shared_ptr<SceneObject>> children;
  std::vector<std::shared_ptr<Component>> components;

  std::string name;
  std::string tag;

  static inline uint64_t structureVersion = 0;
};

/// What a search of the hierarchy found, kept until the hierarchy's structure next changes.
template <class T>
class StructureCache {
 public:
  template <class Find>
  const T& Get(const Find& find) {
    if (foundAt != SceneObject::StructureVersion()) {
      value = find();
      foundAt = SceneObject::StructureVersion();
    }
    return value;
  }

 private:
  T value{};
  uint64_t foundAt = ~uint64_t{0};
};

}  // namespace engine
