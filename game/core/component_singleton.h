#pragma once

#include "engine/scene/scenes.h"

/// Base of a component with one instance, which a scene may carry. A second one destroys its own object.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  /// Made on an object of its own when no scene has one.
  static T& Instance() {
    if (!Instance_noneCreate()) {
      const std::string name = engine::TypeName(typeid(T));
      instance = engine::SceneObject::Create("_" + name.substr(name.rfind(':') + 1))->template Add<T>();
    }
    return *instance;
  }
  static engine::Ref<T> Instance_noneCreate() {
    if (!instance) instance = engine::Scenes::FindFirst<T>();
    return instance;
  }

 protected:
  /// Takes the place of `OnCreate`.
  virtual void OnAwake() {}

  /// Lets the instance outlast scene changes, under the game's entry object.
  void AttachToGlobal() {
    if (const auto entry = engine::Scenes::FindTagged("Global")) Object().SetParent(entry);
  }

 private:
  void OnCreate() final {
    if (instance && instance != static_cast<T*>(this)) return Object().DestroyNow();
    instance = static_cast<T*>(this);
    OnAwake();
  }

  static inline engine::Ref<T> instance;
};

/// Base of a component whose newest instance is the one that counts.
template <class T>
class VolatileMonoSingleton : public engine::Component {
 public:
  static engine::Ref<T> Instance_noneCreate() { return instance; }

 protected:
  virtual void OnAwaken() {}
  /// Not called while the program ends.
  virtual void OnDestroyed() {}

 private:
  void OnCreate() final {
    instance = static_cast<T*>(this);
    OnAwaken();
  }
  void OnAppQuit() final { quitting = true; }
  void OnDestroy() final {
    instance = nullptr;
    if (!quitting) OnDestroyed();
  }

  static inline engine::Ref<T> instance;
  bool quitting = false;
};

namespace corvane {

/// Base of a component that is made on first use and lasts as long as the scene that was active then.
template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    if (!instance) instance = engine::SceneObject::Create("")->template Add<T>();
    return *instance;
  }

 private:
  static inline engine::Ref<T> instance;
};

/// Base of a component that is made on first use and outlasts scene changes.
template <class T>
class PersistentSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (!instance) {
      // Inactive until it is remembered, so that its own `OnCreate` may ask for the instance.
      const auto object = engine::SceneObject::Create("");
      object->SetActive(false);
      object->KeepAcrossScenes();
      instance = object->template Add<T>();
      object->SetActive(true);
    }
    return *instance;
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace corvane
