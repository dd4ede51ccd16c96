#pragma once

#include <vector>

#include "engine/base/lifetime.h"

namespace engine {

/// The running components of one class, oldest first, for a system that works on all of them at its step of the
/// frame. They join in `OnEnable` and leave in `OnDisable`.
template <class T>
class RunningList {
 public:
  static void Add(T* component) { Members().emplace_back(component); }
  static void Remove(const T* component) { std::erase(Members(), component); }
  static const std::vector<Ref<T>>& All() { return Members(); }

  /// The visits may enable, disable and destroy components; an exception ends only the one visit.
  template <class Visit>
  static void ForEach(Visit visit) {
    for (const auto snapshot = Members(); const Ref<T>& component : snapshot) {
      if (component && component->IsRunning()) Guarded(component.Get(), [&] { visit(*component); });
    }
  }

 private:
  static std::vector<Ref<T>>& Members() {
    static auto& members = *new std::vector<Ref<T>>;
    return members;
  }
};

}  // namespace engine
