#pragma once

#include "engine/scene/component.h"

/// Draws the eye with a double pulse every few seconds. "AutoScaleSet" (bool) switches all of them on or off.
class AutoScale : public engine::Component {
 private:
  ENGINE_COMPONENT(AutoScale, s_freeTitle, m_TargetScale, m_useItem, m_spaceTime);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine Animation();
  engine::Routine ScaleTowards(float goal, float direction);

  /// Shown while it pulses.
  engine::Ref<engine::SceneObject> s_freeTitle;
  float m_TargetScale = 1;
  /// The seconds of half a pulse, and between two double pulses.
  float m_useItem = 1;
  float m_spaceTime = 2;

  engine::Vec3 s_localScale{1};
  engine::RoutineHandle s_aniCoro;
};
