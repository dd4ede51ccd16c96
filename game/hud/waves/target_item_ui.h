#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}  // namespace engine

class TargetObject;
class TargetStateContrlUI;

/// The tracker's markers for one target: this edge arrow, and a sign that crosses the timeline during the target's run.
class TargetItemUI : public engine::Component {
 public:
  /// `number` counts from 1, and `sign` stands at the timeline's start. The sign runs to `endX`; `endLocalX`, where
  /// the timeline's end stands, measures how much of the run is left.
  void Init(engine::Ref<TargetStateContrlUI> owner, int number, engine::Ref<engine::SceneObject> sign, float endLocalX,
            float endX);
  /// Starts both markers after the target's own delay. A looping sign runs until its target is dead.
  void OnTargetActive(engine::Ref<TargetObject> obj, bool looping);
  /// Sends the sign on from where it is, at the target's present speed.
  void SetSignSliderSpeed();
  /// Takes the sign away and counts the target off, once.
  void OnTargetDestroy();
  void OnPause(bool isPause);

 private:
  ENGINE_COMPONENT(TargetItemUI, sequenceTxt);

  void OnFrame() override { BeforeComingIntoView(); }
  void OnDestroy() override;
  void BeforeComingIntoView();
  void ShowArrow(bool shown);
  void OnPlayAni(float seconds);
  void PlayAnimationRecursive(float seconds);

  engine::Ref<engine::Text> sequenceTxt;
  engine::Ref<TargetStateContrlUI> targetUI;
  engine::Ref<TargetObject> targetObj;
  engine::Ref<engine::SceneObject> signSlider;
  engine::Vec3 stratPos;
  float endLocalX = 0, endPos = 0;
  /// The canvas's reference size.
  float width = 0, hight = 0;
  engine::Tween tweenDelay, tweenContrl;
  bool isEnable = false;
  bool removed = false;
};
