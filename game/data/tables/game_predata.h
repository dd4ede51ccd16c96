#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The pose of the crosshair. The rotation is in degrees.
struct TransformCross {
  glm::vec3 position{0};
  glm::vec3 rotation{0};
  glm::vec3 scale{0};
};

struct FloatRange {
  float Min = 0;
  float Max = 0;
};

/// The battle's constants. They start as the `GameConfig` table has them; the weapon in hand overwrites those of
/// aiming and bullet flight.
class GamePredata {
 public:
  static GamePredata& Instance();

  /// Copies row 1 of the loaded `GameConfig`. Throws when it is missing or one of its lists is too short.
  void InitData();

  TransformCross CrosshairTrans;
  FloatRange CameraHorizontalFreeRange;
  FloatRange CameraVerticalFreeRange;
  float EyeCamReadyFOV = 0;
  float EyeCamReadyPosZ = 0;
  float ScopeFOVMax = 0;
  float ScopeFOVMin = 0;
  glm::vec2 HumanRotRatio{0};
  float BulletFlyRatio = 0;
  float ShootingPreparationSpeed = 0;
  float ShootingFocusDelay = 0;
  float ShootingFocusDuration = 0;
  int ShotgunShrapnels = 0;
  float ShotgunRange = 0;
  float ShotgunSensitivity = 0;
  float CsGunSensitivity = 0;
  int giveBulletCostDiamond = 0;
  int giveLevelItemCostDiamond = 0;
};
