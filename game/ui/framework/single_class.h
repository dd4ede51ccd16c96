#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/singleton.h"

namespace Ludra {

/// Base of a component of which there is one at a time. A second one destroys itself.
template <class T>
class SingleClass : public engine::Component {
 public:
  /// Empty while there is none.
  static engine::Ref<T> Instance() { return instance; }

 protected:
  /// An override calls this first, and goes on only if it `IsAlive()`.
  void OnCreate() override {
    if (instance) return DestroyNow();
    instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance == static_cast<T*>(this)) instance = nullptr;
  }

 private:
  static inline engine::Ref<T> instance;
};

/// Base of a plain class whose one instance is made on first use, and made anew after `Destroy`.
template <class T>
class SingleDataClass {
 public:
  static T& Instance() {
    if (!s_instance) s_instance = std::make_shared<T>();
    return *s_instance;
  }
  static void Destroy() { s_instance = nullptr; }

 private:
  static inline std::shared_ptr<T> s_instance;
};

}  // namespace Ludra

namespace ludra {

template <class T>
using LudraSingleton = ::Singleton<T>;

}  // namespace ludra
