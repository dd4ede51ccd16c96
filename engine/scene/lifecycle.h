#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A loaded scene, or the place of the objects that are kept across scenes.
struct SceneRecord {
  std::string name;
  std::vector<std::shared_ptr<SceneObject>> roots;
};

/// Makes, links, wakes and ends objects and components, and calls their hooks. Internal to the engine.
class Lifecycle {
 public:
  struct HookList;
  using ObjectList = std::vector<std::shared_ptr<SceneObject>>;

  static SceneRecord& ActiveScene();
  static SceneRecord& KeptObjects();

  /// Dormant objects and components tell nobody of their making; `Bind` and `Refresh` do.
  static std::shared_ptr<SceneObject> MakeDormant(std::string name, SceneObject* parent);
  static Component& AttachDormant(SceneObject& object, std::shared_ptr<Component> component);
  static std::shared_ptr<SceneObject> CopyDormant(const SceneObject& original);
  /// Puts the object under `parent`, or else at the root of `scene`, or with neither nowhere.
  static void Link(SceneObject& object, SceneObject* parent, SceneRecord* scene);
  static void Bind(SceneObject& root);

  /// Brings the hierarchies' effective active state up to date and calls the hooks that follow from it.
  static void Refresh(const ObjectList& roots);
  static void Refresh(SceneObject& root);
  static void Refresh(Component& component);
  static void NotifyParentChanged(SceneObject& root);
  static void NotifyChildrenChanged(SceneObject* parent);

  static void DestroyLater(Tracked& objectOrComponent, float afterSeconds);
  static void DestroyNow(const ObjectList& roots);
  static void DestroyNow(Component& component);
  /// Destroys what is due, and frees what no callback holds.
  static void EndFrame();

  /// With `within`, only components inside that hierarchy are called.
  static void RunFirstFrames(const SceneObject* within);
  static void RunFrames(const SceneObject* within);
  static void RunLateFrames(const SceneObject* within);
  static void RunFixedSteps();
  static void SkipHook(Component& component, Component::FrameHook hook, bool skip);
  static void SendPause(bool paused);
  static void SendQuit();

 private:
  using ComponentList = std::vector<std::shared_ptr<Component>>;
  using Hook = void (Component::*)();
  using FrameHook = Component::FrameHook;

  static void Call(Component& component, Hook hook);
  static void CollectComponents(const SceneObject& root, ComponentList& list);
  static ComponentList RunningComponents();
  static void UpdateActiveState(SceneObject& object, ComponentList& affected);
  static void Enlist(const std::shared_ptr<Component>& component);
  static void NoteLeaving(const Component& component);
  static HookList& ListOf(FrameHook hook);
  static bool Component::FrameHooks::* FlagOf(FrameHook hook);
  /// Brings the component's marks in the frame's lists up to date with whether each of its hooks is to be called.
  static void MarkDue(const Component& component);
  static void RunHook(FrameHook kind, Hook hook, const SceneObject* within);
  static void Sweep(HookList& list, FrameHook kind);
  static void MarkDying(SceneObject& object, ComponentList& newlyDying);
  static void Bury(SceneObject& object);
};

template <class T>
std::shared_ptr<T> SharedFrom(T& tracked) {
  return std::static_pointer_cast<T>(tracked.shared_from_this());
}

}  // namespace engine
