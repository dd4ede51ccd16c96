#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

/// Gives a pooled object the entrance and exit of a panel, without a tag of its own.
class BaseUIClass {
 public:
  virtual ~BaseUIClass() { s_waitCor.Stop(); }

  void Init(engine::Ref<engine::SceneObject> root);
  virtual void SetTransform(engine::Ref<engine::SceneObject> parent);
  void Enter();
  /// Ends in `Destroy`.
  void Exit();
  /// Gives the object back to the pool.
  void Destroy();

  engine::Action<> onDestroyAction;

 protected:
  virtual std::string_view EnterAnimationClipName() const { return {}; }
  virtual std::string_view ExitAnimationClipName() const { return {}; }
  virtual void SetRect();
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void EnterAnimationHalfEnd() {}

 private:
  float Play(std::string_view clip);
  void After(float seconds, void (BaseUIClass::*step)());

  engine::Ref<engine::SceneObject> s_root;
  engine::Ref<engine::ClipPlayer> s_animation;
  engine::RoutineHandle s_waitCor;
};

/// The picture of the scope, which also tells the battle when the player is looking through it.
class QuasimirrorClass : public BaseUIClass {
 protected:
  std::string_view EnterAnimationClipName() const override { return "Quasi-mirror-Enter"; }
  void OnExit() override;
  void EnterAnimationHalfEnd() override;
};

/// A battle panel's place for the scope's picture.
class ScopeOverlay {
 public:
  void Init(engine::SceneObject& panel) { s_quasimirrorPoint = panel.Child("Quasi-mirrorPoint"); }
  void Show(bool shown);
  void Destroy();

 private:
  engine::Ref<engine::SceneObject> s_quasimirrorPoint;
  std::unique_ptr<QuasimirrorClass> s_quasimirrorClass;
};
