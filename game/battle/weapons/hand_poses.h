#pragma once

#include "engine/asset/fields.h"
#include "engine/scene/component.h"

/// How a loose object, such as a cartridge, lies in a hand.
class AutoHandlePosition : public engine::Component {
 public:
  void Reset();

 private:
  ENGINE_COMPONENT(AutoHandlePosition, target_position, target_rotation, target_scale);

  engine::Vec3 target_position;
  engine::Vec3 target_rotation;
  engine::Vec3 target_scale{1};
};

/// How a weapon lies in either hand. A weapon that has this is carried by the arms.
class AutoHandlePositionHandleData : public engine::Component {
 public:
  enum class HandleType { Left, Right };

  void Reset(HandleType handleType);

 private:
  ENGINE_COMPONENT(AutoHandlePositionHandleData, leftTransformData, rightTransformData);

  struct TransformData {
    ENGINE_RECORD(target_position, target_rotation, target_scale)
    engine::Vec3 target_position;
    engine::Vec3 target_rotation;
    engine::Vec3 target_scale{1};
  };

  TransformData leftTransformData;
  TransformData rightTransformData;
};
