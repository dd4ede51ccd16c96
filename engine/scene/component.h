#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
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

class Collider;
class ContactHandler;
class FieldList;
struct ComponentType;

/// A piece of behaviour or data on a scene object.
///
/// An exception in a hook ends that call and is logged. The members stay usable after the component is destroyed for
/// as long as a pending callback owns it, and so does `Object()`, which is then a destroyed object.
///
/// Starting on a cache line of its own, a component keeps its switches, which each frame's hooks ask first, on the
/// same line as its class.
class alignas(64) Component : public Tracked {
 public:
  SceneObject& Object() const { return *object; }
  std::string Describe() const override;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active along with all its ancestors.
  bool IsRunning() const { return running; }
  /// Whether its class leaves `ContactHandler::OnTriggerStay` as it is, so that a stay need not be told to it.
  bool IgnoresStays() const { return ignoresStays; }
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

  /// The hooks that every frame calls in turn.
  enum class FrameHook { FixedStep, Frame, LateFrame };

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
  /// Lets the frames pass by this component's own hook of that kind, with no call, while it has nothing to do there.
  /// Once that is undone it is called again in its old place among the others.
  void SkipHook(FrameHook hook, bool skip);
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

  /// Which of the frame's hooks `T` defines itself rather than inheriting the empty ones, so that the frame passes by
  /// the others.
  template <class T>
  static constexpr FrameHooks HooksOf() {
    using Inherited = void (Component::*)();
    constexpr bool inheritsFixedStep = requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; };
    constexpr bool inheritsFrame = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool inheritsLateFrame = requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    return {.fixedStep = !inheritsFixedStep, .frame = !inheritsFrame, .lateFrame = !inheritsLateFrame};
  }

  /// Whether `T` leaves `ContactHandler::OnTriggerStay` as it is.
  template <class T>
  static constexpr bool kIgnoresStays =
      requires { requires std::same_as<decltype(&T::OnTriggerStay), void (ContactHandler::*)(Collider&)>; };

  template <class T>
  static std::shared_ptr<Component> Make() {
    auto component = std::shared_ptr<Component>(new T());
    component->hooks = HooksOf<T>();
    component->ignoresStays = kIgnoresStays<T>;
    return component;
  }

  FrameHooks hooks;
  FrameHooks listed;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool dying = false;
  bool ignoresStays = false;
  std::shared_ptr<SceneObject> object;
  std::vector<RoutineHandle> routines;
  FrameHooks skipped;
  /// Where it stands in each of the frame's lists that it is on.
  uint32_t slots[3] = {};
};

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

namespace detail {

/// Where the `T` part of each class of component lies from its `Component` part, or that it has none.
class CastOffsets {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  CastOffsets() = default;
  CastOffsets(const CastOffsets&) = delete;
  CastOffsets& operator=(const CastOffsets&) = delete;

  /// The offset known for that class, or null.
  const std::ptrdiff_t* Find(const std::type_info* type) const {
    for (size_t i = Hash(type);; i = (i + 1) & mask) {
      const Slot& slot = table[i];
      if (slot.type == type) return &slot.offset;
      if (!slot.type) return nullptr;
    }
  }
  void Add(const std::type_info* type, std::ptrdiff_t offset) {
    if (2 * (used + 1) > slots.size()) Grow();
    size_t i = Hash(type);
    while (slots[i].type) i = (i + 1) & mask;
    slots[i] = {type, offset};
    ++used;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
  };
  static const Slot kNoSlots[1];

  size_t Hash(const std::type_info* type) const {
    return (reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 32 & mask;
  }
  void Grow() {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max<size_t>(16, 2 * slots.size())));
    table = slots.data();
    mask = slots.size() - 1;
    used = 0;
    for (const Slot& slot : old) {
      if (slot.type) Add(slot.type, slot.offset);
    }
  }

  /// What `Find` reads: the slots, or a single empty one before the first is added.
  const Slot* table = kNoSlots;
  size_t mask = 0;
  std::vector<Slot> slots;
  size_t used = 0;
};

inline const CastOffsets::Slot CastOffsets::kNoSlots[1] = {};

/// The first search for a `T` in a class of component, kept apart so that the searches after it stay short.
template <class T>
[[gnu::noinline]] T* CastAndLearn(Component* component, const std::type_info* type, CastOffsets& offsets) {
  T* match = dynamic_cast<T*>(component);
  offsets.Add(type, match ? reinterpret_cast<char*>(match) - reinterpret_cast<char*>(component) : CastOffsets::kNone);
  return component->IsAlive() ? match : nullptr;
}

}  // namespace detail

// Searches by type run every frame, and a `dynamic_cast` that fails compares class names letter by letter. Every
// object of one class has its parts at the same places, so the answer is worked out once for each class, and each
// thread keeps its own answers. Whether the component is still alive lies elsewhere in memory, so it is only asked
// of a match.
template <class T>
T* SceneObject::Cast(Component* component) {
  static thread_local detail::CastOffsets offsets;
  const std::type_info* type = &typeid(*component);
  const std::ptrdiff_t* known = offsets.Find(type);
  if (!known) return detail::CastAndLearn<T>(component, type, offsets);
  if (*known == detail::CastOffsets::kNone || !component->IsAlive()) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + *known);
}

}  // namespace engine
