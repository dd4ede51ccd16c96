/*
 * Writes a stored local position, rotation in degrees and scale onto the component's own object.
 * The pose is relative to the parent the object has at that moment, so attach it to the hand
 * before calling Reset.
 */
#include "game/battle/weapons/hand_poses.h"

#include "engine/scene/registration.h"

namespace {

void Pose(engine::SceneObject& object, engine::Vec3 position, engine::Vec3 degrees, engine::Vec3 scale) {
  object.SetLocalPosition(position);
  object.SetLocalEuler(degrees);
  object.SetLocalScale(scale);
}

}  // namespace

ENGINE_REGISTER(AutoHandlePosition);
ENGINE_REGISTER(AutoHandlePositionHandleData);

void AutoHandlePosition::Reset() { Pose(Object(), target_position, target_rotation, target_scale); }

void AutoHandlePositionHandleData::Reset(HandleType handleType) {
  const TransformData& pose = handleType == HandleType::Left ? leftTransformData : rightTransformData;
  Pose(Object(), pose.target_position, pose.target_rotation, pose.target_scale);
}
