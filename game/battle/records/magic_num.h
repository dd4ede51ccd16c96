/*
 * Holds fixed tuning values as static members, so they are read without an instance, and a change
 * reaches only code that is compiled again.
 */
#pragma once

#include "engine/base/math.h"

/// The tuning constants that the parts of a battle share.
struct MagicNum {
  static constexpr float TRACTOR_FACTOR = 0.1f;
  static constexpr float WIND_FACTOR_IN_REALITY = 0.526f;
  static constexpr float ARROW_FLY_MAXIMUM_SOUND = 50;
  static constexpr float MISS_TARGET_OFSSET = 130;
  static constexpr float TRACT_CAMERA_OFFSET_HEIGHT = 2;
  // The sign matters: a positive value would put the offset on the opposite side along z.
  static constexpr float TRACT_CAMERA_OFFSET_Z = -10;
  static constexpr float TRACK_DISTANCE = 30;
  static constexpr float TRACK_CAMERA_START_DELAY = 0.2f;
  static constexpr float TRACK_CAMERA_TRACK_DURATION = 1.5f;
  static constexpr float TRACK_CAMERA_MISS_TARGET_DURATION = 0.6f;
  static constexpr float DRAW_CAMERA_FOV = 34;
  static constexpr float ARROW_FLIGHT_ROTATE_SPEED = 3;
  static constexpr int BOW_LOOSE_FRAME = 3;
  /// The weapon controller's first local rotation; the special one is for `ActualCombat`.
  static inline const engine::Vec3 ShooterInitAngle{0, 0, 0};
  // Differs from the ordinary angle only in its first component, 6 instead of 0.
  static inline const engine::Vec3 ShooterInitAngleSpecial{6, 0, 0};
  static constexpr float Render_Disappear_Radio_In = 1.5f;
  static constexpr float Render_Disappear_Radio_Out = 3.5f;
  static constexpr float Finger_AimCenter_Distance = 6;
  static constexpr float AIM_MAX_ROTATE_SPEED = 0.5f;
  static constexpr float ShootReadySpark = 3.5f;
  static constexpr float CrossHair_Radius = 0.1f;
  // An integer, like `BOW_LOOSE_FRAME` and unlike the other numbers here, so dividing it by
  // another integer drops the remainder.
  static constexpr int UI_ASSISTANT_MOVEX = 20;
  static constexpr float Camera_Height = 0;
  static constexpr float Min_AUDIO_INVERVAL = 0.12f;
};
