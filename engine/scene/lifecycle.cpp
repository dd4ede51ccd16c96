/*
 * Creates, links, runs and destroys objects and components. Linking and flag changes call no hooks
 * by themselves: `Refresh` compares the wanted state with the stored one and calls the hooks for
 * the difference. A component that begins to run is enlisted for its frame hooks and waits for
 * `RunFirstFrames`, after which `RunHook` calls it. Destroyed things go through the graveyard,
 * which `EndFrame` empties, so a hook may destroy its own component. The lists behind this are
 * shared through `TheState`.
 */
#include "engine/scene/lifecycle.h"

#include <cstdlib>
#include <iterator>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// The enum values also serve as indices into `hookLists` and a component's `slots`, so they must
// stay below the length of this array.
constexpr Component::FrameHook kFrameHooks[] = {Component::FrameHook::FixedStep, Component::FrameHook::Frame,
                                                Component::FrameHook::LateFrame};

// `victim` becomes null once its target is destroyed, by which `EndFrame` knows the entries to
// drop.
struct Doomed {
  Ref<Tracked> victim;
  float time;
};

}  // namespace

/// The running components whose class has one of the frame's hooks, in the order in which they started. A frame reads
/// only the dense marks of which are to be called, and the pointers of those, which `holds` keeps alive.
struct Lifecycle::HookList {
  // `members`, `due` and `holds` run in parallel: index i means the same component in all three,
  // and that component stores i in its `slots`.
  std::vector<Component*> members;
  /// Running, past its first frame and not skipping the hook.
  std::vector<bool> due;
  std::vector<std::shared_ptr<Component>> holds;
  /// Whether a member has stopped since the last sweep, so that the list must be swept again.
  bool leaving = false;
};

namespace {

struct State {
  std::vector<std::shared_ptr<Component>> awaitingFirstFrame;
  Lifecycle::HookList hookLists[std::size(kFrameHooks)];
  std::vector<Doomed> doomed;
  /// What was destroyed in this frame, whose own code may still be on the stack.
  std::vector<std::shared_ptr<Tracked>> graveyard;
};

// Never deleted, so it stays usable while other static objects are destroyed at exit.
State& TheState() {
  static auto& state = *new State;
  return state;
}

// Fields are paired by index, so both components must be of the same class. `Retarget` comes after
// the copying, since it works on the references just copied.
void CopyFields(Component& from, Component& to, const Twins& twins) {
  const FieldList source = from.Fields();
  const FieldList target = to.Fields();
  for (size_t i = 0; i < source.fields.size(); ++i) {
    source.fields[i].type->copy(target.fields[i].address, source.fields[i].address);
  }
  target.Retarget(twins);
}

}  // namespace

std::shared_ptr<SceneObject> Lifecycle::MakeDormant(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>();
  object->name = std::move(name);
  if (parent) {
    // A child starts on its parent's layer; reading or copying may overwrite that later.
    object->layer = parent->layer;
    Link(*object, parent, nullptr);
  }
  return object;
}

Component& Lifecycle::AttachDormant(SceneObject& object, std::shared_ptr<Component> component) {
  SceneObject::StructureChanged();
  component->object = SharedFrom(object);
  return *object.components.emplace_back(std::move(component));
}

// Works in two passes: the first makes every object and component and records its twin, the second
// copies fields. A field may refer to something later in the hierarchy, whose twin would not exist
// yet in a single pass. The result has no parent and no scene, so the caller has to link it.
std::shared_ptr<SceneObject> Lifecycle::CopyDormant(const SceneObject& original) {
  std::unordered_map<const Tracked*, Tracked*> twinOf;
  std::vector<std::pair<Component*, Component*>> pairs;
  const auto copyObject = [&](const auto& self, const SceneObject& from,
                              SceneObject* parent) -> std::shared_ptr<SceneObject> {
    auto to = MakeDormant(from.name, parent);
    to->tag = from.tag;
    to->layer = from.layer;
    to->active = from.active;
    to->localPosition = from.localPosition;
    to->localRotation = from.localRotation;
    to->localScale = from.localScale;
    twinOf[&from] = to.get();
    for (const auto& component : from.components) {
      const ComponentType* type = ComponentType::Of(*component);
      // Without a twin, references to this component in the copied fields go on pointing at the
      // one in the source hierarchy.
      if (!type) {
        LogError("{} cannot be copied, since its class is not registered", component->Describe());
        continue;
      }
      Component& twin = AttachDormant(*to, type->make());
      twin.enabled = component->enabled;
      twinOf[component.get()] = &twin;
      pairs.emplace_back(component.get(), &twin);
    }
    for (const auto& child : from.children) self(self, *child, to.get());
    return to;
  };
  auto root = copyObject(copyObject, original, nullptr);
  const Twins twins = [&](Tracked* thing) {
    const auto found = twinOf.find(thing);
    // Things outside the copied hierarchy have no twin, so references to them stay as they are.
    return found == twinOf.end() ? thing : found->second;
  };
  for (const auto& [from, to] : pairs) CopyFields(*from, *to, twins);
  return root;
}

void Lifecycle::Link(SceneObject& object, SceneObject* parent, SceneRecord* scene) {
  SceneObject::StructureChanged();
  // Taken before the erasures below, since the list that the object leaves may hold the last
  // pointer to it.
  const auto shared = SharedFrom(object);
  if (object.parent) std::erase(object.parent->children, shared);
  if (object.scene) std::erase(object.scene->roots, shared);
  object.parent = parent;
  // Only a root records its scene. A descendant has null here and gets its state through its
  // parent.
  object.scene = parent ? nullptr : scene;
  if (parent) parent->children.push_back(shared);
  if (object.scene) scene->roots.push_back(shared);
  object.MarkMoved();
}

void Lifecycle::Bind(SceneObject& root) {
  ComponentList components;
  // The components are collected before any hook runs, so a hook may change the hierarchy without
  // disturbing the walk. What it adds is not bound by this call.
  CollectComponents(root, components);
  for (const auto& component : components) Call(*component, &Component::OnBound);
}

void Lifecycle::Call(Component& component, Hook hook) {
  Guarded(&component, [&] { (component.*hook)(); });
}

void Lifecycle::CollectComponents(const SceneObject& root, ComponentList& list) {
  list.insert(list.end(), root.components.begin(), root.components.end());
  for (const auto& child : root.children) CollectComponents(*child, list);
}

// An object is active in the scene if its parent is, or if it is a scene's root, and if it is
// itself active and not dying. Switching a parent off thus clears `activeInScene` of its children,
// while their own `active` stays true.
void Lifecycle::UpdateActiveState(SceneObject& object, ComponentList& affected) {
  const bool placed = object.parent ? object.parent->activeInScene : object.scene != nullptr;
  const bool active = placed && object.active && !object.dying;
  // The state of the descendants depends on this one, so if it is unchanged the walk stops here. A
  // child whose own flag changed must be refreshed itself.
  if (active == object.activeInScene) return;
  object.activeInScene = active;
  for (const auto& component : object.components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component);
  }
  for (const auto& child : object.children) UpdateActiveState(*child, affected);
}

void Lifecycle::Refresh(const ObjectList& roots) {
  // The flags of all hierarchies are settled before the first hook is called, so no hook sees a
  // half-updated tree. The list also keeps the components alive if a hook destroys them.
  ComponentList affected;
  for (const auto& root : roots) UpdateActiveState(*root, affected);
  for (const auto& component : affected) Refresh(*component);
}

void Lifecycle::Refresh(SceneObject& root) { Refresh(ObjectList{SharedFrom(root)}); }

// Any hook may switch or destroy the component again, so its state is read afresh after each.
void Lifecycle::Refresh(Component& component) {
  const auto inScene = [&] { return component.object->activeInScene && !component.dying; };
  // `created` is set before the call, so a nested refresh does not call `OnCreate` again. A
  // disabled component is created too, as soon as its object is active.
  if (inScene() && !std::exchange(component.created, true)) Call(component, &Component::OnCreate);
  const bool running = inScene() && component.enabled;
  // Storing the new state before the hooks lets a nested refresh compare against it. If `OnCreate`
  // disables the component, both sides are false and neither `OnEnable` nor `OnDisable` follows.
  if (running == std::exchange(component.running, running)) return;
  // Must precede `MarkDue`, which writes marks only for hooks that are already listed.
  if (running) Enlist(SharedFrom(component));
  if (!running) NoteLeaving(component);
  MarkDue(component);
  Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

Lifecycle::HookList& Lifecycle::ListOf(FrameHook hook) { return TheState().hookLists[static_cast<int>(hook)]; }

bool Component::FrameHooks::* Lifecycle::FlagOf(FrameHook hook) {
  switch (hook) {
    case FrameHook::FixedStep: return &Component::FrameHooks::fixedStep;
    case FrameHook::Frame: return &Component::FrameHooks::frame;
    case FrameHook::LateFrame: return &Component::FrameHooks::lateFrame;
  }
  std::abort();
}

void Lifecycle::Enlist(const std::shared_ptr<Component>& component) {
  for (const FrameHook hook : kFrameHooks) {
    const auto flag = FlagOf(hook);
    // A component that stopped and runs again before the sweep is still listed, so it keeps its
    // slot and is not added twice.
    if (!(component->hooks.*flag) || std::exchange(component->listed.*flag, true)) continue;
    HookList& list = ListOf(hook);
    component->slots[static_cast<int>(hook)] = static_cast<uint32_t>(list.members.size());
    list.members.push_back(component.get());
    list.due.push_back(false);
    list.holds.push_back(component);
  }
  // Switching on, off and on before the first frame leaves two entries here; `RunFirstFrames` acts
  // on the first and passes over the second.
  if (!component->started) TheState().awaitingFirstFrame.push_back(component);
}

// The entry stays in the list for now, because a pass may be walking it by index; `Sweep` takes it
// out afterwards.
void Lifecycle::NoteLeaving(const Component& component) {
  for (const FrameHook hook : kFrameHooks) {
    ListOf(hook).leaving |= component.listed.*FlagOf(hook);
  }
}

// `started` is part of the condition, so no frame hook is called before `OnFirstFrame` is due.
void Lifecycle::MarkDue(const Component& component) {
  for (const FrameHook hook : kFrameHooks) {
    const auto flag = FlagOf(hook);
    if (!(component.listed.*flag)) continue;
    ListOf(hook).due[component.slots[static_cast<int>(hook)]] =
        component.running && component.started && !(component.skipped.*flag);
  }
}

void Lifecycle::SkipHook(Component& component, FrameHook hook, bool skip) {
  bool& skipped = component.skipped.*FlagOf(hook);
  if (std::exchange(skipped, skip) != skip) MarkDue(component);
}

void Lifecycle::NotifyParentChanged(SceneObject& root) {
  ComponentList components;
  CollectComponents(root, components);
  for (const auto& component : components) {
    if (!component->dying) Call(*component, &Component::OnParentChanged);
  }
}

void Lifecycle::NotifyChildrenChanged(SceneObject* parent) {
  if (!parent || parent->dying) return;
  // Loops over a copy, since a hook may attach or destroy components of this very object.
  for (const auto components = parent->components; const auto& component : components) {
    Call(*component, &Component::OnChildrenChanged);
  }
}

// With a delay of zero the target is due at the next `EndFrame`, not at once.
void Lifecycle::DestroyLater(Tracked& objectOrComponent, float afterSeconds) {
  TheState().doomed.push_back({&objectOrComponent, Time::Now() + afterSeconds});
}

void Lifecycle::DestroyNow(const ObjectList& roots) {
  ObjectList victims;
  for (const auto& root : roots) {
    // An object that is already dying is left out, so a hook that destroys it again does not start
    // a second round.
    if (!std::exchange(root->dying, true)) victims.push_back(root);
  }
  // Up to here a descendant can still be moved to safety. `OnDestroy` may add more, which go too.
  Refresh(victims);
  // Each round takes the components not yet marked as dying, and the loop ends when a round finds
  // none. With three components and nothing added, the first round takes three and the second
  // none. The whole round is switched off before its first `OnDestroy`.
  for (bool more = true; more;) {
    ComponentList dying;
    for (const auto& victim : victims) MarkDying(*victim, dying);
    for (const auto& component : dying) Refresh(*component);
    for (const auto& component : dying) {
      // A component that never got its `OnCreate` gets no `OnDestroy` either.
      if (component->created) Call(*component, &Component::OnDestroy);
    }
    more = !dying.empty();
  }
  for (const auto& victim : victims) {
    // Read before `Link` clears it, since the former parent is told last, when the object is gone
    // from its children.
    SceneObject* parent = victim->parent;
    Link(*victim, nullptr, nullptr);
    Bury(*victim);
    NotifyChildrenChanged(parent);
  }
}

void Lifecycle::MarkDying(SceneObject& object, ComponentList& newlyDying) {
  object.dying = true;
  for (const auto& component : object.components) {
    if (!std::exchange(component->dying, true)) newlyDying.push_back(component);
  }
  for (const auto& child : object.children) MarkDying(*child, newlyDying);
}

void Lifecycle::Bury(SceneObject& object) {
  auto& graveyard = TheState().graveyard;
  SceneObject::StructureChanged();
  // The lists are emptied before they are walked, and the graveyard takes over the ownership, so
  // the memory lasts until `EndFrame`.
  for (auto& component : std::exchange(object.components, {})) {
    component->MarkDestroyed();
    graveyard.push_back(std::move(component));
  }
  for (const auto& child : std::exchange(object.children, {})) Bury(*child);
  object.parent = nullptr;
  object.MarkDestroyed();
  graveyard.push_back(SharedFrom(object));
}

void Lifecycle::DestroyNow(Component& component) {
  if (std::exchange(component.dying, true)) return;
  const auto shared = SharedFrom(component);
  // Buried before its hooks run, so that it outlives them and the erasure from its object.
  TheState().graveyard.push_back(shared);
  // `dying` already counts as being out of the scene, so this calls `OnDisable` if the component
  // was running.
  Refresh(component);
  if (component.created) Call(component, &Component::OnDestroy);
  // Comes after the hooks, so routines that they start are stopped as well.
  component.StopAllRoutines();
  SceneObject::StructureChanged();
  component.MarkDestroyed();
  std::erase(component.object->components, shared);
}

void Lifecycle::EndFrame() {
  State& state = TheState();
  for (size_t i = 0; i < state.doomed.size(); ++i) {
    // Copied, and walked by index, because a hook may call `DestroyLater` and make the vector
    // reallocate. Entries added that way are reached by this same loop.
    const Doomed doomed = state.doomed[i];
    if (doomed.time > Time::Now()) continue;
    if (const auto object = doomed.victim.As<SceneObject>()) object->DestroyNow();
    if (const auto component = doomed.victim.As<Component>()) component->DestroyNow();
  }
  std::erase_if(state.doomed, [](const Doomed& doomed) { return !doomed.victim; });
  // The graveyard is swapped for an empty one first, so a destructor that buries something more
  // does not change the vector being cleared.
  std::exchange(state.graveyard, {}).clear();
}

void Lifecycle::RunFirstFrames(const SceneObject* within) {
  auto& waiting = TheState().awaitingFirstFrame;
  // The size is read afresh each time, so components that begin to run during an `OnFirstFrame`
  // get theirs in the same pass.
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component& component = *waiting[i];
    if (!component.running || (within && !component.object->IsWithin(*within))) continue;
    if (std::exchange(component.started, true)) continue;
    // Marked before the call, so the component can take part in the frame hooks that run next.
    MarkDue(component);
    Call(component, &Component::OnFirstFrame);
  }
  // One that stopped before its first frame is dropped too; `Enlist` adds it again when it next
  // runs. Those outside `within` keep waiting.
  std::erase_if(waiting, [](const auto& component) { return component->started || !component->running; });
}

// Members that join during the pass wait for the next; the marks are read afresh, since any hook may change them.
void Lifecycle::RunHook(FrameHook kind, Hook hook, const SceneObject* within) {
  HookList& list = ListOf(kind);
  for (size_t i = 0, count = list.members.size(); i < count; ++i) {
    if (!list.due[i]) continue;
    Component& component = *list.members[i];
    if (!within || component.object->IsWithin(*within)) Call(component, hook);
  }
  // Sweeping waits for the end of the pass, since it moves members to other indices.
  if (std::exchange(list.leaving, false)) Sweep(list, kind);
}

// Only a member that stopped leaves the list, so the sweep that touches every member is only needed after one did.
void Lifecycle::Sweep(HookList& list, FrameHook kind) {
  const auto flag = FlagOf(kind);
  size_t kept = 0;
  for (size_t i = 0; i < list.members.size(); ++i) {
    Component& component = *list.members[i];
    // The assignment is intended: it clears `listed` for a member that stopped, so that `Enlist`
    // can add it again. With A, B and C listed and B stopped, C moves from slot 2 to 1, and the
    // lists shrink to two.
    if (!(component.listed.*flag = component.running)) continue;
    component.slots[static_cast<int>(kind)] = static_cast<uint32_t>(kept);
    list.members[kept] = list.members[i];
    list.due[kept] = list.due[i];
    // Until a member is dropped, `kept` equals `i` and this moves a pointer onto itself, which
    // `std::shared_ptr` allows.
    list.holds[kept] = std::move(list.holds[i]);
    ++kept;
  }
  list.members.resize(kept);
  list.due.resize(kept);
  list.holds.resize(kept);
}

void Lifecycle::RunFrames(const SceneObject* within) { RunHook(FrameHook::Frame, &Component::OnFrame, within); }

void Lifecycle::RunLateFrames(const SceneObject* within) {
  RunHook(FrameHook::LateFrame, &Component::OnLateFrame, within);
}

// Fixed steps are not limited to a hierarchy, so they reach the due components everywhere.
void Lifecycle::RunFixedSteps() { RunHook(FrameHook::FixedStep, &Component::OnFixedStep, nullptr); }

// Gives a snapshot that owns its components, so hooks may change the scenes while it is walked.
Lifecycle::ComponentList Lifecycle::RunningComponents() {
  ComponentList components;
  for (const Ref<SceneObject>& root : Scenes::Roots()) CollectComponents(*root, components);
  std::erase_if(components, [](const auto& component) { return !component->running; });
  return components;
}

void Lifecycle::SendPause(bool paused) {
  for (const auto& component : RunningComponents()) {
    // Checked again, because the hook of an earlier component may have stopped this one since the
    // snapshot.
    if (component->running) Guarded(component.get(), [&] { component->OnAppPause(paused); });
  }
}

void Lifecycle::SendQuit() {
  for (const auto& component : RunningComponents()) {
    if (component->running) Call(*component, &Component::OnAppQuit);
  }
}

}  // namespace engine
