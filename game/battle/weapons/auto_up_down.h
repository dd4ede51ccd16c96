#pragma once

#include "engine/scene/component.h"

/// Lets the arms float slowly up and down while the weapon rests.
class AutoUpDown : public engine::Component {
 public:
  enum class Grade { Top, Center, Buttom };

  bool isWork() const { return s_isWork; }
  /// Stopping first brings the arms back to their resting height.
  void SetWork(bool work);

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  ENGINE_COMPONENT(AutoUpDown, topOffset, buttomOffset, speed, stopDistance);

  void SetGrade(Grade grade);
  float TargetHeight() const;

  float topOffset = 2;
  float buttomOffset = -2;
  float speed = 1;
  float stopDistance = 0.01f;
  /// The resting height.
  float s_currentY = 0;
  Grade s_grade = Grade::Center;
  Grade s_lastGrade = Grade::Center;
  bool s_isWork = false;
  bool s_willStopWork = false;
};
