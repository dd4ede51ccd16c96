#pragma once

#include <string>
#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

/// Goes in a component's class and lists the members that content may set, which are also what a copy of the object
/// keeps. A base class lists its own. The source file then says `ENGINE_REGISTER(Type)`; see registration.h.
#define ENGINE_COMPONENT(Type, ...)                    \
  template <class List>                                \
  void ListOwnFields(List& list) {                     \
    list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                    \
  static const engine::ComponentType& kComponentType

namespace engine {

class FieldList;
struct ComponentType;

/// A piece of behaviour or data on a scene object.
///
/// An exception in a hook ends that call and is logged. The members stay usable after the component is destroyed for
/// as long as a pending callback owns it, and so does `Object()`, which is then a destroyed object.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *object; }
  std::string Describe() const override;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active along with all its ancestors.
  bool IsRunning() const { return running; }
  /// Removes this component alone, at the end of the frame.
  void Destroy();
  void DestroyNow();

  template <class T>
  Ref<T> Get() const {
    return object->Get<T>();
  }

  /// Runs the routine up to its first wait. It stops when the object is deactivated or this component is destroyed.
  /// On an inactive object it does not start.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  /// The authored fields, those of base classes included.
  FieldList Fields();
  /// Tells the component that one of `Fields()` was written from outside, as a clip does.
  virtual void OnFieldsChanged() {}
  /// Called by the content check on every authored component. Throws `ContentError` on what fields alone cannot
  /// show, such as a child, clip or state that the code will ask for and that is missing.
  virtual void Verify() {}

 protected:
  /// When all fields of the new hierarchy are set, active or not, and also on a template's dormant original.
  virtual void OnBound() {}
  /// Once, when the object is first active, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// After animation.
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` ran. References into the same hierarchy are still valid.
  virtual void OnDestroy() {}

  /// After the object or one of its ancestors got another parent, active or not.
  virtual void OnParentChanged() {}
  /// After a child was added, removed, reordered, activated or deactivated, active or not.
  virtual void OnChildrenChanged() {}
  /// On running components, when the window is minimised or restored, and before the program ends.
  virtual void OnAppPause(bool paused) {}
  virtual void OnAppQuit() {}

 private:
  friend class SceneObject;
  friend class Lifecycle;
  friend class Routines;
  friend struct ComponentFactory;

  struct FrameHooks {
    bool fixedStep = false, frame = false, lateFrame = false;
  };

  template <class T>
  static std::shared_ptr<Component> Make() {
    using Inherited = void (Component::*)();
    auto component = std::shared_ptr<Component>(new T());
    component->hooks = {!requires {requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
  }
  , !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
      !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
};
return component;
}  // namespace engine

std::shared_ptr<SceneObject> object;
std::vector<RoutineHandle> routines;
FrameHooks hooks;
FrameHooks listed;
bool enabled = true;
bool created = false;
bool running = false;
bool started = false;
bool dying = false;
}
;

struct ComponentFactory {
  template <class T>
  static std::shared_ptr<Component> Make() {
    return Component::Make<T>();
  }
};

template <class T>
Ref<T> SceneObject::Add() {
  return static_cast<T*>(Attach(ComponentFactory::Make<T>()));
}

template <class T>
T* SceneObject::Cast(Component* component) {
  return component->IsAlive() ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
