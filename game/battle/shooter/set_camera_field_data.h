#pragma once

/// The scope's zoom, which runs in while the sight rests on a target and out again when it leaves.
class SetCameraFieldData {
 public:
  SetCameraFieldData(float startField, float endField, float needLookTime)
      : startField(startField), endField(endField), needLookTime(needLookTime) {}

  void Restart() { s_timer = 0; }
  /// Moves in (positive) or out by that time and returns the field of view. The joystick slows as the view narrows.
  float Step(float seconds);

 private:
  float startField;
  float endField;
  float needLookTime;
  float s_timer = 0;
};
