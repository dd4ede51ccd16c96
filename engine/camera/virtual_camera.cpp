/*
 * Computes the shots of virtual cameras and mixes two of them during a blend. Shoot moves the
 * camera's own object and then reads the shot back from it. A blend list passes the work to the
 * cameras in its stages: GoLive restarts it, StayLive moves its clock on, and Shown and Shoot
 * follow the stage reached.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/scene/registration.h"
#include "engine/scene/running_list.h"

namespace engine {

ENGINE_REGISTER(VirtualCamera);
ENGINE_REGISTER(BlendListCamera);

CameraShot CameraBlend::Between(const CameraShot& from, const CameraShot& to, float elapsed) const {
  // Also keeps a blend of zero seconds from dividing by zero.
  if (elapsed >= seconds) return to;
  const float t = ApplyEase(ease, elapsed / seconds);
  // Direction and roll are blended apart, so that the horizon stays level between two level shots.
  const Vec3 ahead = Slerp(from.rotation, to.rotation, t) * kForward;
  const auto roll = [](const CameraShot& shot) { return ToEuler(shot.rotation).z; };
  const Quat rotation = LookRotation(ahead) * AngleAxis(LerpAngle(roll(from), roll(to), t), kForward);
  return {Lerp(from.position, to.position, t), rotation, Lerp(from.fieldOfView, to.fieldOfView, t)};
}

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Running() { return RunningList<VirtualCamera>::All(); }
void VirtualCamera::OnEnable() { RunningList<VirtualCamera>::Add(this); }
void VirtualCamera::OnDisable() { RunningList<VirtualCamera>::Remove(this); }

CameraShot VirtualCamera::Shoot() {
  SceneObject& object = Object();
  if (path) {
    if (follow) pathPosition = path->NearestFraction(follow->Position());
    object.SetPosition(path->PointAt(pathPosition));
  } else if (follow) {
    object.SetPosition(follow->Position() + followOffset);
  }
  // Comes after the move, since the direction depends on the new position. At the target itself
  // there is no direction, so the rotation stays.
  if (lookAt && Normalized(lookAt->Position() - object.Position()) != Vec3()) object.LookAt(lookAt->Position());
  return {object.Position(), object.Rotation(), fieldOfView};
}

Ref<VirtualCamera> BlendListCamera::Shown() { return stage < stages.size() ? stages[stage].camera : nullptr; }

CameraShot BlendListCamera::Shoot() {
  const Ref<VirtualCamera> camera = Shown();
  // With no stages, or a stage without a camera, the list's own pose is used.
  if (!camera) return VirtualCamera::Shoot();
  const CameraBlend& blend = stages[stage].blend;
  const Ref<VirtualCamera> before = stage > 0 && secondsInStage < blend.seconds ? stages[stage - 1].camera : nullptr;
  return before ? blend.Between(before->Shoot(), camera->Shoot(), secondsInStage) : camera->Shoot();
}

bool BlendListCamera::Directs(const VirtualCamera& other) const {
  return std::ranges::any_of(stages, [&](const Stage& listed) { return listed.camera == &other; });
}

void BlendListCamera::GoLive() {
  stage = 0;
  secondsInStage = 0;
}

void BlendListCamera::StayLive(float seconds) {
  secondsInStage += seconds;
  if (stage + 1 >= stages.size()) return;
  const float stageSeconds = stages[stage].hold + (stage > 0 ? stages[stage].blend.seconds : 0);
  if (secondsInStage < stageSeconds) return;
  // Carries the excess over: 2.1 seconds in a stage of 2 leave 0.1 for the next. With holds of 2
  // and 3 and a blend of 1 into the second stage, the stages end at 2 and 6 seconds.
  secondsInStage -= stageSeconds;
  ++stage;
}

}  // namespace engine
