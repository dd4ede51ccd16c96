#pragma once

#include "engine/base/signal.h"
#include "engine/debug/debug_widgets.h"
#include "engine/widget/graphic.h"
#include "engine/widget/pointer.h"

namespace engine {
class Text;
}

namespace ludra {

/// Turns touches on a widget into events that carry its object.
class UIEventListener : public engine::Component, public engine::PressHandler, public engine::ClickHandler {
 public:
  using UIEventProxy = engine::Signal<engine::Ref<engine::SceneObject>>;

  static engine::Ref<UIEventListener> Get(engine::SceneObject& go) { return go.GetOrAdd<UIEventListener>(); }

  void OnPointerClick(const engine::PointerEvent&) override { OnClick(&Object()); }
  void OnPointerDown(const engine::PointerEvent&) override { OnPressDown(&Object()); }
  void OnPointerUp(const engine::PointerEvent&) override { OnPressUp(&Object()); }

  UIEventProxy OnClick, OnPressDown, OnPressUp;

 private:
  ENGINE_COMPONENT(UIEventListener);
};

/// Holds its object's image at one colour, whatever else tints it.
class ChangeUIColor : public engine::Component {
 public:
  engine::Color color;

 private:
  ENGINE_COMPONENT(ChangeUIColor, color);

  void OnLateFrame() override;
};

class NoDrawingRayCast : public engine::TouchArea {
 private:
  ENGINE_COMPONENT(NoDrawingRayCast);
};

/// A frame-rate overlay, which removes itself as soon as it starts so that players never see it.
class FPSCtrl : public engine::Component, public engine::DebugDrawn {
 public:
  void OnDebugDraw() override;

 private:
  ENGINE_COMPONENT(FPSCtrl);

  void OnFirstFrame() override { Destroy(); }
  void OnFrame() override;

  int m_FpsAccumulator = 0;
  double m_FpsNextPeriod = 0;
  int m_CurrentFps = 0;
};

class ArabicLayout {
 public:
  /// Sets the text, against the upper right corner on an Arabic device. The widget itself joins and orders the letters.
  static void FixText(engine::Text& uiText, std::string fixContent);
};

}  // namespace ludra
