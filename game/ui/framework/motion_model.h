#pragma once

namespace Ludra {

/// Distance over time: a steady speed, then a change of speed that covers the whole distance just in time.
class MotionModel {
 public:
  MotionModel(float totalDistance, float totalTime) : s_totalDistance(totalDistance), s_totalTime(totalTime) {}

  void CreatModel(float uniformSpeed, float accelerateTime) {
    s_uniformSpeed = uniformSpeed;
    s_accelerateTime = accelerateTime;
    CreatModel();
  }
  void CreatModel() {
    s_uniformTime = s_totalTime - s_accelerateTime;
    s_acceleration = (s_totalDistance - s_totalTime * s_uniformSpeed) / (s_accelerateTime * s_accelerateTime);
  }

  float GetMoveDistance(float time) const {
    if (time < s_uniformTime) return s_uniformSpeed * time;
    const float accelerated = time < s_totalTime ? time - s_uniformTime : s_accelerateTime;
    return s_uniformSpeed * accelerated + s_acceleration * accelerated * accelerated + s_uniformSpeed * s_uniformTime;
  }

 private:
  float s_totalDistance;
  float s_totalTime;
  float s_uniformSpeed = 0;
  float s_uniformTime = 0;
  float s_acceleration = 0;
  float s_accelerateTime = 0;
};

}  // namespace Ludra
