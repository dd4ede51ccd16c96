/*
 * Loads, unloads and searches scenes, with the state in one World: the scene records, the active
 * one, the kept objects and a queue of work. Load, LoadAcrossFrames and Unload only queue a
 * closure and return a handle that shares its state. AdvanceLoads works the queue off in order
 * during the Loading step, while LoadNow does its work inside the call. The list keeps at least
 * one record, and the active pointer has to move before its record is dropped. Searches walk down
 * from the roots and pass over inactive objects.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <list>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/hierarchy_builder.h"
#include "engine/scene/lifecycle.h"

namespace engine {

// Shared by the queue and the handles. Enqueue fills work and framesToWait by position, so these
// two have to stay first.
struct SceneLoad::State {
  std::function<void()> work;
  int framesToWait = 0;
  int framesWaited = 0;
  bool held = false;
  bool done = false;
  std::vector<Action<>> whenDone;
};

namespace {

constexpr std::string_view kKind = "scene";
constexpr int kFramesOfASlowLoad = 3;
constexpr float kProgressWhenReady = 0.9f;

struct World {
  // A list, because the active pointer and references to records must stay valid while other
  // records come and go.
  std::list<SceneRecord> scenes{SceneRecord{}};
  SceneRecord* active = &scenes.front();
  SceneRecord kept;
  std::deque<std::shared_ptr<SceneLoad::State>> queue;
  Signal<std::string, SceneMode> loaded;
  Signal<std::string> unloaded;
  Signal<std::string, std::string> activeChanged;
};

World& TheWorld() {
  static auto& world = *new World;
  return world;
}

SceneRecord* Record(std::string_view name) {
  for (SceneRecord& scene : TheWorld().scenes) {
    if (EqualsIgnoringCase(scene.name, name)) return &scene;
  }
  return nullptr;
}

// Objects may make others while they are destroyed.
void Empty(SceneRecord& scene) {
  while (!scene.roots.empty()) Lifecycle::DestroyNow(Lifecycle::ObjectList(scene.roots));
}

void Drop(SceneRecord& scene) {
  const std::string name = scene.name;
  Empty(scene);
  TheWorld().scenes.remove_if([&](const SceneRecord& other) { return &other == &scene; });
  if (!name.empty()) TheWorld().unloaded(name);
}

void UnloadNow(std::string_view name) {
  World& world = TheWorld();
  SceneRecord* scene = Record(name);
  // The last scene stays loaded, so that the active pointer has a record to point to.
  if (!scene || world.scenes.size() == 1) return;
  if (scene == world.active)
    Scenes::SetActive((scene == &world.scenes.front() ? world.scenes.back() : world.scenes.front()).name);
  Drop(*scene);
}

SceneLoad Enqueue(std::function<void()> work, int framesToWait) {
  return SceneLoad(TheWorld().queue.emplace_back(std::make_shared<SceneLoad::State>(std::move(work), framesToWait)));
}

void AdvanceLoads() {
  auto& queue = TheWorld().queue;
  // Counted beforehand, so that work queued by these loads or their callbacks waits for the next
  // frame.
  for (size_t pending = queue.size(); pending > 0; --pending) {
    const auto load = queue.front();
    // Returning keeps the order: a waiting or held load blocks those behind it. With 3 frames to
    // wait, the visits see 0, 1 and 2 and return, and the fourth runs the work.
    if (load->framesWaited++ < load->framesToWait || load->held) return;
    queue.pop_front();
    Guarded(nullptr, load->work);
    // Set before the callbacks, so that a WhenDone called from one of them runs at once.
    load->done = true;
    for (const Action<>& action : std::exchange(load->whenDone, {})) action();
  }
}

Ref<SceneObject> FindWithin(SceneObject& object, std::string_view first, std::string_view rest, bool anyDepth) {
  if (!object.IsActiveInScene()) return nullptr;
  Ref<SceneObject> found = object.Name() == first ? object.Find(rest) : nullptr;
  // An active object may still have inactive descendants on the way to the rest of the path, hence
  // the second check.
  if (found && found->IsActiveInScene()) return found;
  if (!anyDepth) return nullptr;
  for (const auto& child : object.RawChildren()) {
    if ((found = FindWithin(*child, first, rest, true))) return found;
  }
  return nullptr;
}

void CollectTagged(SceneObject& object, std::string_view tag, std::vector<Ref<SceneObject>>& found) {
  if (!object.IsActiveInScene()) return;
  if (object.Tag() == tag) found.emplace_back(&object);
  for (const auto& child : object.RawChildren()) CollectTagged(*child, tag, found);
}

const FrameTask kTask(FrameStep::Loading, &AdvanceLoads);

// Scenes are built anew at each load; reading one as a resource only checks it.
const ResourceKind kRegistered(kKind, [](const Data& document) {
  BuildHierarchy(document)->DestroyNow();
  return std::make_shared<Resource>();
});

}  // namespace

SceneRecord& Lifecycle::ActiveScene() { return *TheWorld().active; }
SceneRecord& Lifecycle::KeptObjects() { return TheWorld().kept; }

bool SceneLoad::IsDone() const { return !state || state->done; }

float SceneLoad::Progress() const {
  if (IsDone()) return 1;
  // With 3 frames to wait, this gives 0.3, 0.6 and 0.9 after successive visits, and the clamp
  // holds it there. The max avoids dividing by zero for a Load, which waits 0 frames.
  return kProgressWhenReady * Clamp01(static_cast<float>(state->framesWaited) / std::max(state->framesToWait, 1));
}

void SceneLoad::SetHeld(bool held) const {
  if (state) state->held = held;
}

void SceneLoad::WhenDone(Action<> action) const {
  if (IsDone()) return action();
  state->whenDone.push_back(std::move(action));
}

SceneLoad Scenes::Load(std::string_view name, SceneMode mode) {
  return Enqueue([name = std::string(name), mode] { LoadNow(name, mode); }, 0);
}

SceneLoad Scenes::LoadAcrossFrames(std::string_view name, SceneMode mode) {
  return Enqueue([name = std::string(name), mode] { LoadNow(name, mode); }, kFramesOfASlowLoad);
}

SceneLoad Scenes::Unload(std::string_view name) {
  // Sharing the queue with loads lets this unload a scene whose load was requested just before.
  return Enqueue([name = std::string(name)] { UnloadNow(name); }, 0);
}

void Scenes::LoadNow(std::string_view path, SceneMode mode) {
  // Copied, because the view may point into the name of a record that is dropped below.
  const std::string name(path);
  // Read and built before the old scenes are touched, so a missing document leaves them as they
  // were.
  const Data document = Resources::Document(kKind, name);
  if (!document) return LogError("There is no scene '{}'", name);
  const auto holder = BuildHierarchy(document);

  World& world = TheWorld();
  const std::string previous = world.active->name;
  if (mode == SceneMode::Replace) {
    // The old records stay in the list while they are emptied, so objects made meanwhile still
    // have an active scene to join. Drop empties each record once more.
    for (SceneRecord& old : world.scenes) Empty(old);
  }
  SceneRecord& scene = world.scenes.emplace_back(name);
  if (mode == SceneMode::Replace) {
    world.active = &scene;
    while (&world.scenes.front() != &scene) Drop(world.scenes.front());
  }

  // A copy, as linking moves the roots away from the holder during the loop. They must be out of
  // it before it is destroyed.
  const Lifecycle::ObjectList roots = holder->RawChildren();
  for (const auto& root : roots) Lifecycle::Link(*root, nullptr, &scene);
  holder->DestroyNow();
  Lifecycle::Refresh(roots);
  // Raised even when a scene replaces itself, unlike in SetActive. The unloaded signals came
  // earlier, from Drop.
  if (mode == SceneMode::Replace) world.activeChanged(previous, name);
  world.loaded(name, mode);
}

bool Scenes::Exists(std::string_view name) { return Resources::Exists(kKind, name); }
bool Scenes::IsLoaded(std::string_view name) { return Record(name) != nullptr; }
bool Scenes::IsLoading() { return !TheWorld().queue.empty(); }
const std::string& Scenes::ActiveName() { return TheWorld().active->name; }

std::vector<std::string> Scenes::LoadedNames() {
  std::vector<std::string> names;
  for (const SceneRecord& scene : TheWorld().scenes) names.push_back(scene.name);
  return names;
}

bool Scenes::SetActive(std::string_view name) {
  SceneRecord* scene = Record(name);
  if (!scene) return false;
  const SceneRecord* previous = std::exchange(TheWorld().active, scene);
  if (previous != scene) ActiveChanged()(previous->name, scene->name);
  return true;
}

void Scenes::MoveTo(SceneObject& object, std::string_view name) {
  SceneRecord* scene = Record(name);
  if (!scene) return LogError("The scene '{}' is not loaded", name);
  object.SetParent(nullptr);
  if (object.IsAlive() && !object.Parent()) Lifecycle::Link(object, nullptr, scene);
}

Signal<std::string, SceneMode>& Scenes::Loaded() { return TheWorld().loaded; }
Signal<std::string>& Scenes::Unloaded() { return TheWorld().unloaded; }
Signal<std::string, std::string>& Scenes::ActiveChanged() { return TheWorld().activeChanged; }

// A new list, with scenes in load order and kept objects last, so callers can walk it while roots
// change.
std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> roots;
  for (const SceneRecord& scene : TheWorld().scenes) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
  roots.insert(roots.end(), TheWorld().kept.roots.begin(), TheWorld().kept.roots.end());
  return roots;
}

std::vector<Ref<SceneObject>> Scenes::RootsOf(std::string_view name) {
  const SceneRecord* scene = Record(name);
  if (!scene) return {};
  return {scene->roots.begin(), scene->roots.end()};
}

Ref<SceneObject> Scenes::Find(std::string_view path) {
  const bool anyDepth = !path.starts_with('/');
  if (!anyDepth) path.remove_prefix(1);
  const std::string_view first = path.substr(0, path.find('/'));
  // For "Arm/Hand", first is "Arm" and rest is "Hand". For "Arm" alone the offset 4 is cut to 3,
  // as substr throws beyond the end.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  for (const Ref<SceneObject>& root : Roots()) {
    if (const Ref<SceneObject> found = FindWithin(*root, first, rest, anyDepth)) return found;
  }
  return nullptr;
}

Ref<SceneObject> Scenes::FindTagged(std::string_view tag) {
  const auto found = FindAllTagged(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> Scenes::FindAllTagged(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject>& root : Roots()) CollectTagged(*root, tag, found);
  return found;
}

}  // namespace engine
