/*
 * Keeps the hierarchy of scene objects: parent links, local poses with lazily computed world
 * poses, searches by name, and calls to components by method name. A pose setter changes only
 * local values and marks the subtree as moved; the world values are worked out at the next read,
 * parents first. Creating, copying and reparenting link the object through Lifecycle first and
 * only then send notices and refresh it.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/registration.h"

namespace engine {
namespace {

/// Four floats that are multiplied and added at once, each rounded as it would be alone.
using Lanes = float __attribute__((vector_size(16)));

Lanes ToLanes(const Vec4& value) {
  Lanes lanes;
  std::memcpy(&lanes, &value, sizeof lanes);
  return lanes;
}

/// `pose = parent * pose`, summed in the same order as glm's product, so that every bit is the same.
void MultiplyInto(const Mat4& parent, Mat4& pose) {
  const Lanes x = ToLanes(parent[0]), y = ToLanes(parent[1]), z = ToLanes(parent[2]), w = ToLanes(parent[3]);
  for (int column = 0; column < 4; ++column) {
    const Vec4 factors = pose[column];
    const Lanes sum = x * factors.x + y * factors.y + z * factors.z + w * factors.w;
    std::memcpy(&pose[column], &sum, sizeof sum);
  }
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  // A zero divisor gives 0 instead of infinity or NaN: (6, 4, 2) by (2, 0, 1) becomes (3, 0, 2).
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

// Stops short of Wake, so that a caller can still set the copy's pose before it is refreshed.
std::shared_ptr<SceneObject> PlaceCopy(const SceneObject& original, SceneObject* parent) {
  auto copy = Lifecycle::CopyDormant(original);
  copy->SetName(original.Name() + "(Clone)");
  Lifecycle::Link(*copy, parent, &Lifecycle::ActiveScene());
  Lifecycle::Bind(*copy);
  return copy;
}

Ref<SceneObject> Wake(const std::shared_ptr<SceneObject>& object) {
  Lifecycle::NotifyChildrenChanged(object->Parent().Get());
  Lifecycle::Refresh(*object);
  return object;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  const auto object = Lifecycle::MakeDormant(std::move(name), parent.Get());
  if (!parent) Lifecycle::Link(*object, nullptr, &Lifecycle::ActiveScene());
  return Wake(object);
}

Ref<SceneObject> SceneObject::Instantiate(Ref<SceneObject> newParent) const {
  return Wake(PlaceCopy(*this, newParent.Get()));
}

Ref<SceneObject> SceneObject::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> newParent) const {
  const auto copy = PlaceCopy(*this, newParent.Get());
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  return Wake(copy);
}

void SceneObject::Destroy(float afterSeconds) { Lifecycle::DestroyLater(*this, afterSeconds); }

void SceneObject::DestroyNow() { Lifecycle::DestroyNow({SharedFrom(*this)}); }

void SceneObject::KeepAcrossScenes() {
  if (parent) return parent->KeepAcrossScenes();
  if (scene && !dying) Lifecycle::Link(*this, nullptr, &Lifecycle::KeptObjects());
}

const std::string& SceneObject::SceneName() const {
  return parent ? parent->SceneName() : (scene ? *scene : Lifecycle::KeptObjects()).name;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayerRecursively(int value) {
  layer = value;
  for (const auto& child : children) child->SetLayerRecursively(value);
}

void SceneObject::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  Lifecycle::Refresh(*this);
  Lifecycle::NotifyChildrenChanged(parent);
}

Ref<SceneObject> SceneObject::Root() { return parent ? parent->Root() : this; }

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  if (dying || newParent == parent) return;
  // IsWithin is true for the object itself, so this refuses it as its own parent too. A cycle
  // would make recursive walks such as Root and Path endless.
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
  // The world pose has to be read before Link, while the old parent still determines it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Ref<SceneObject> oldParent = parent;
  // Root is asked before the link changes, so an object moved to the top level stays in its old
  // scene.
  Lifecycle::Link(*this, newParent.Get(), Root()->scene);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
  }
  Lifecycle::NotifyParentChanged(*this);
  Lifecycle::NotifyChildrenChanged(oldParent.Get());
  Lifecycle::NotifyChildrenChanged(parent);
  Lifecycle::Refresh(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return children[index];
}

Ref<SceneObject> SceneObject::Child(std::string_view path) {
  const Ref<SceneObject> found = Find(path);
  if (!found) throw std::out_of_range(fmt::format("{} has no child '{}'", Path(), path));
  return found;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // For "Box/Title" the rest starts at 4 and is "Title". For "Title" alone, 6 is cut to 5, as
  // substr throws when it starts past the end.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return parent ? parent->Find(rest) : nullptr;
  for (const auto& child : children) {
    if (child->name != step) continue;
    // Siblings may share a name, so a failure below one goes on to the next of that name.
    if (const Ref<SceneObject> found = child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDeep(std::string_view wanted) {
  for (const auto& child : children) {
    if (child->name == wanted) return child;
    if (const Ref<SceneObject> found = child->FindDeep(wanted)) return found;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::FindAllEndingIn(std::string_view path) {
  std::vector<Ref<SceneObject>> matches;
  if (const Ref<SceneObject> match = Find(path)) matches.push_back(match);
  for (const auto& child : children) std::ranges::move(child->FindAllEndingIn(path), std::back_inserter(matches));
  return matches;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const { return {children.begin(), children.end()}; }

int SceneObject::SiblingIndex() const {
  if (!parent && !scene) return 0;
  const auto& siblings = parent ? parent->children : scene->roots;
  const auto at = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
  return static_cast<int>(at - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent && !scene) return;
  auto& siblings = parent ? parent->children : scene->roots;
  // Holds a share of the object, as the list may have the only one and erase would then destroy
  // it.
  const auto self = SharedFrom(*this);
  std::erase(siblings, self);
  // The object is already out of the list, so among 3 siblings INT32_MAX is clamped to 2, the last
  // place.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), self);
  Lifecycle::NotifyChildrenChanged(parent);
}

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (localRotation == value) return;
  // Kept at unit length because conjugate, which SetRotation and PointToLocal use as the inverse,
  // is the inverse only then.
  localRotation = glm::normalize(value);
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::ResetLocalPose() {
  SetLocalPosition({});
  SetLocalRotation({});
  SetLocalScale(1);
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->PointToLocal(value) : value); }

void SceneObject::SetRotation(Quat value) {
  // Takes the parent's turn off: a world turn of 120 degrees under a parent turned 90 about the
  // same axis leaves 30.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void SceneObject::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Local ? DirectionToWorld(offset) : offset));
}

void SceneObject::Rotate(Vec3 degrees, Space space) {
  // Multiplying on the right turns about the object's own axes; the world case below multiplies on
  // the left.
  if (space == Space::Local) return SetLocalRotation(localRotation * FromEuler(degrees));
  SetRotation(FromEuler(degrees) * Rotation());
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::PointToLocal(Vec3 point) const {
  if (parent) point = parent->PointToLocal(point);
  // Undoes the pose in reverse: with local x 4 and scale 2, unturned, a parent-space x of 10 gives
  // (10 - 4) / 2 = 3.
  return DivideOrZero(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

// Whenever an object counts as moved, so do its descendants.
void SceneObject::MarkMoved() {
  // If this was marked already, its whole subtree was too, so the walk can stop.
  if (std::exchange(moved, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

void SceneObject::UpdateWorldPose() const {
  moved = false;
  localToWorld = glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) localToWorld[axis] *= localScale[axis];
  localToWorld[3] = Vec4(localPosition, 1);
  worldRotation = localRotation;
  worldScale = localScale;
  if (parent) {
    // LocalToWorld first brings the parent up to date, and its ancestors with it, so the direct
    // reads of its rotation and scale below are current; reading them earlier could pick up stale
    // values. It also keeps the rule that nothing below a moved object is unmarked.
    MultiplyInto(parent->LocalToWorld(), localToWorld);
    worldRotation = parent->worldRotation * localRotation;
    worldScale = parent->worldScale * localScale;
  }
  // Raised on recomputing, not on marking, so several changes between two reads count as one.
  ++poseVersion;
}

bool SceneObject::Send(std::string_view method, std::string_view argument) {
  bool received = false;
  // The copy holds shares of the components, so a called method may add or destroy some during the
  // walk.
  for (const auto snapshot = components; const auto& component : snapshot) {
    const ComponentMethod* found = component->IsAlive() ? ComponentType::FindMethod(*component, method) : nullptr;
    if (!found) continue;
    received = true;
    Guarded(component.get(), [&] { found->call(*component, argument); });
  }
  return received;
}

Component* SceneObject::Attach(std::shared_ptr<Component> component) {
  if (!IsAlive()) throw std::logic_error("added a component to the destroyed " + name);
  Component& attached = Lifecycle::AttachDormant(*this, std::move(component));
  // OnBound comes before Refresh, which on an active object runs OnCreate and OnEnable.
  Guarded(&attached, [&] { attached.OnBound(); });
  Lifecycle::Refresh(attached);
  return &attached;
}

}  // namespace engine
