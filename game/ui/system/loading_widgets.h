#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// Slides a bar to the right, again and again.
class LoadingSlide : public engine::Component {
 public:
  void jumpLoop() { flag = false; }

 private:
  ENGINE_COMPONENT(LoadingSlide, rt_slide, STEP);

  static constexpr float kStart = -100, kEnd = 5;

  void OnFrame() override;

  engine::Ref<engine::SceneObject> rt_slide;
  /// Units a frame.
  float STEP = 1;
  float progress = kStart;
  bool flag = true;
};

/// Two rings that turn against each other, and a prompt that blinks once all is loaded.
class LoadingUI : public engine::Component {
 public:
  void OnLoaded();

 private:
  ENGINE_COMPONENT(LoadingUI, annular_big, annular_small, tapToStart);

  void OnFrame() override;

  engine::Ref<engine::SceneObject> annular_big, annular_small, tapToStart;
};

/// An error box that cannot be closed.
class ErrorView : public engine::Component {
 public:
  void shutdown() {}

 private:
  ENGINE_COMPONENT(ErrorView, btn_close);

  void OnCreate() override;

  engine::Ref<engine::Button> btn_close;
};
