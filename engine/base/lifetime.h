#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {
namespace detail {

/// Whether a `Tracked` is still alive, kept by it and by every `Ref` to it, and freed with the last of them. Every
/// test of a reference reads one, so they lie densely together, eight to a cache line, and not each beside its owner.
class LifeFlag {
 public:
  /// Set, and held once.
  static LifeFlag* Make();

  void Hold() { holders.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(this);
  }

  bool alive = true;

 private:
  static void Free(LifeFlag* flag);

  std::atomic<uint32_t> holders = 1;
};

/// Holds a `LifeFlag` as a shared pointer would.
class LifeFlagHolder {
 public:
  LifeFlagHolder() = default;
  /// Takes over the one hold of a new flag.
  explicit LifeFlagHolder(LifeFlag* adopted) : flag(adopted) {}
  LifeFlagHolder(const LifeFlagHolder& other) : flag(other.flag) {
    if (flag) flag->Hold();
  }
  LifeFlagHolder(LifeFlagHolder&& other) noexcept : flag(std::exchange(other.flag, nullptr)) {}
  LifeFlagHolder& operator=(LifeFlagHolder other) noexcept {
    std::swap(flag, other.flag);
    return *this;
  }
  ~LifeFlagHolder() {
    if (flag) flag->Release();
  }

  LifeFlag* Get() const { return flag; }

 private:
  LifeFlag* flag = nullptr;
};

}  // namespace detail

/// Something that a `Ref` can point at and that can own callbacks: scene objects, components, and any plain class that
/// derives from this and is either made with std::make_shared or never freed.
class Tracked : public std::enable_shared_from_this<Tracked> {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// Unique in this run, and never 0.
  int Id() const { return id; }
  /// False once destroyed, although a pending callback may still hold the memory.
  bool IsAlive() const { return alive.Get()->alive; }
  /// What the log calls it.
  virtual std::string Describe() const;

  /// How many exist in memory, destroyed or not.
  static int InMemory();

 protected:
  /// Empties every `Ref` to this and ends its listeners.
  void MarkDestroyed() { alive.Get()->alive = false; }

 private:
  template <class T>
  friend class Ref;

  int id;
  detail::LifeFlagHolder alive;
};

[[noreturn]] void ThrowEmptyRef(bool wasDestroyed, const char* where);

/// A weak reference: false once its target is destroyed, and throwing when followed while empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (target) alive = static_cast<const Tracked*>(target)->alive;
  }
  template <std::derived_from<T> U>
  Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return alive.Get() && alive.Get()->alive; }
  /// Null when empty. For use on the spot, never for storing.
  T* Get() const { return *this ? target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowEmptyRef(target != nullptr, __PRETTY_FUNCTION__);
    return target;
  }

  /// Empty when the target is no `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  detail::LifeFlagHolder alive;
};

/// Keeps the memory of whatever a later callback will touch, so that capturing `this` is safe even when the callback
/// runs after `this` was destroyed.
class Owner {
 public:
  /// For callbacks that touch only statics and what they capture by value.
  Owner(std::nullptr_t = nullptr) {}
  Owner(const Tracked* owner);
  template <class T>
  Owner(const Ref<T>& owner) : Owner(static_cast<const Tracked*>(owner.Get())) {}
  template <class T>
  Owner(std::shared_ptr<T> owner) : memory(owner) {
    if constexpr (std::derived_from<T, Tracked>) tracked = owner.get();
  }

  /// Null for an owner that is not `Tracked`.
  const Tracked* Get() const { return tracked; }

 private:
  std::shared_ptr<const void> memory;
  const Tracked* tracked = nullptr;
};

/// Logs the exception that is being handled, naming `culprit` if there is one.
void ReportException(const Tracked* culprit);

/// Runs `callable`; an exception ends it and is logged. Returns whether it ran to its end.
template <class F>
bool Guarded(const Tracked* culprit, F&& callable) {
  try {
    callable();
    return true;
  } catch (...) {
    ReportException(culprit);
    return false;
  }
}

/// A callback that is handed to someone else to run later, written `{this, [this] { ... }}`. It still runs after its
/// owner is destroyed. Running an empty one does nothing; an exception ends it and is logged.
///
/// An owner that stores its own action is never freed: use std::function there, or clear it on destruction.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  Action(Owner owner, std::function<void(Args...)> function) {
    if (function) bound = std::make_shared<const Bound>(Bound{std::move(owner), std::move(function)});
  }

  explicit operator bool() const { return bound != nullptr; }
  /// Copies of one action are equal.
  bool operator==(const Action&) const = default;

  void operator()(Args... args) const {
    // The copy keeps the callable alive if it overwrites this action.
    if (const auto running = bound) Guarded(running->owner.Get(), [&] { running->function(args...); });
  }

 private:
  struct Bound {
    Owner owner;
    std::function<void(Args...)> function;
  };

  std::shared_ptr<const Bound> bound;
};

/// The class's name as written in the code, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
