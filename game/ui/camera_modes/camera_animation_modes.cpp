/*
 * Builds the camera flights of a level's opening, with one class for each style of flight. The
 * modes that build their own flight do so in OnFirstFrame, after the base's version has run, from
 * the public fields and the stage times. A stage made by AddStage goes to two places: the blend
 * list that orders the cameras, and AddControl, which lets the base start the control when its
 * camera goes live. The modes without a blend list hand over a single control or turn a camera
 * that the template already has.
 */
#include "game/ui/camera_modes/camera_animation_modes.h"

#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/core/components/call_back_count_down.h"
#include "game/ui/camera_modes/camera_animation_control.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/timers/timer_system_manager.h"

namespace Ludra {
namespace {

using engine::Vec3;
using Place = CameraAnimationControlBase::Place;

// A stage shorter than this is left out altogether, so a time of 0 switches it off.
constexpr float kShortestStage = 0.001f;

// A place is a function that is asked for its point, so even a constant has to be wrapped in one.
Place Fixed(Vec3 point) {
  return [point] { return point; };
}

/// Follows the object, and stays where that was last if it is destroyed.
Place Beside(engine::Ref<engine::SceneObject> object, Vec3 offset = Vec3(0)) {
  // `last` is read at once, so the object must exist at this call, though it may be gone later.
  // With an offset of (0, 2, 0), an object at (1, 0, 0) gives (1, 2, 0), and (5, 2, 0) once it has
  // moved to (5, 0, 0).
  return [object, offset, last = object->Position()]() mutable {
    if (object) last = object->Position();
    return last + offset;
  };
}

}  // namespace

ENGINE_REGISTER(CameraAnimationMode0);
ENGINE_REGISTER(AroundCameraAnimationMode);
ENGINE_REGISTER(CameraAnimationMode1);
ENGINE_REGISTER(CameraAnimationMode2);
ENGINE_REGISTER(CameraAnimationMode3);
ENGINE_REGISTER(CameraAnimationMode4);
ENGINE_REGISTER(CameraAnimationMode6);

// Scales the direction from the target to the camera to `distance`, then adds each offset. For a
// camera straight along z, a distance of 4 and a start offset of (1, 0, 0), the sweep starts at
// (1, 0, 4) from the target. The result depends on where the camera is at the call, so both ends
// are planned together, once for a flight.
AroundCameraAnimationMode::Sweep AroundCameraAnimationMode::PlanSweep() const {
  const Vec3 standOff = engine::Normalized(showCamera->Object().Position() - lookTarget->Position()) * distance;
  return {standOff + startOffset, standOff + endOffset};
}

std::shared_ptr<CameraAnimationControlBase> AroundCameraAnimationMode::MakeSweep(
    engine::Ref<engine::SceneObject> parent, const Sweep& sweep, float seconds) const {
  return std::make_shared<AroundCameraAnimationControl>(parent, lookTarget, sweep.start, sweep.end, seconds,
                                                        showCamera->fieldOfView);
}

void AroundCameraAnimationMode::AddStage(engine::BlendListCamera& list,
                                         std::shared_ptr<CameraAnimationControlBase> control, float hold) {
  // The camera has to be read first, because the next line moves the control away.
  list.stages.push_back({.camera = control->Camera(), .hold = hold});
  AddControl(std::move(control));
}

void AroundCameraAnimationMode::AddLastStage(engine::BlendListCamera& list,
                                             std::shared_ptr<CameraAnimationControlBase> control) {
  constexpr float kBlendSeconds = 0.2f;
  // A hold of 0 suits only the end of the list, where no stage follows. The blend is set through
  // `back()`, so it must come straight after the stage is added.
  AddStage(list, std::move(control), 0);
  list.stages.back().blend.seconds = kBlendSeconds;
}

// Each stage starts where the one before it ends: `startPos` to the sweep's start, along the
// sweep, then from its end to `endPos`. `endPos` is read only if the third stage is long enough to
// be made.
void CameraAnimationMode1::OnFirstFrame() {
  CameraAnimationModeBase::OnFirstFrame();
  const auto root = engine::SceneObject::Create("CameraAnimation_Mode1", &Object());
  engine::BlendListCamera& list = *root->Add<engine::BlendListCamera>();
  const Sweep sweep = PlanSweep();
  const auto fly = [&](Place from, Place to, float seconds) {
    return std::make_shared<PathCameraAnimationControl>(root, lookTarget, from, to, seconds, showCamera->fieldOfView);
  };
  if (oneStageTime >= kShortestStage) {
    // The hold equals the flight's own time, so the list moves on as the camera arrives.
    AddStage(list, fly(Fixed(startPos), Beside(lookTarget, sweep.start), oneStageTime), oneStageTime);
  }
  if (secondStageTime >= kShortestStage) AddStage(list, MakeSweep(root, sweep, secondStageTime), secondStageTime);
  if (threeStageTime >= kShortestStage) {
    AddLastStage(list, fly(Beside(lookTarget, sweep.end), Beside(endPos), threeStageTime));
  }
}

// Waits for the last control, so the panel stays open during the earlier stages. If the third
// stage is left out, that is an earlier one.
void CameraAnimationMode1::OnControlStarted(bool isLast) {
  if (const auto panels = UIBaseController::Instance(); panels && isLast)
    panels->CloseController(UITag::AnimalInformationUI);
}

void CameraAnimationMode2::OnFirstFrame() {
  CameraAnimationModeBase::OnFirstFrame();
  // This flight does not turn the player's rig, which is also why its ResetUpdateTarget has
  // nothing to turn back.
  updateTarget = nullptr;
  AddControl(MakeSweep(engine::SceneObject::Create("CameraAnimation_Mode2", &Object()), PlanSweep(), stageTime));
}

void CameraAnimationMode3::OnFirstFrame() {
  CameraAnimationModeBase::OnFirstFrame();
  if (virtualCamera && lookTarget) {
    virtualCamera->lookAt = lookTarget;
    virtualCamera->fieldOfView = showCamera->fieldOfView;
  }
  // Moves the whole template once; it does not follow `lockTarget` afterwards.
  if (isLock && lockTarget) {
    Object().SetPosition(lockTarget->Position());
    Object().SetRotation(lockTarget->Rotation());
  }
}

// This mode adds no control that would need advancing, so its frame step only turns the rig with
// the template's camera.
void CameraAnimationMode3::OnFrame() {
  if (virtualCamera) TurnRigWith(virtualCamera->Object());
}

void CameraAnimationMode4::OnFirstFrame() {
  CameraAnimationModeBase::OnFirstFrame();
  engine::BlendListCamera& list = *Object().Add<engine::BlendListCamera>();
  const Sweep sweep = PlanSweep();
  if (oneStageTime >= kShortestStage) AddStage(list, MakeSweep(&Object(), sweep, oneStageTime), oneStageTime);
  if (secondStageTime >= kShortestStage) {
    // Only the end of the sweep is passed in, as the rest of the path comes from the template.
    AddLastStage(list, std::make_shared<PathCameraAnimationControlPrefab>(
                           &Object(), lookTarget, Beside(lookTarget, sweep.end), secondStageTime,
                           showCamera->fieldOfView, isAutoAddInitialPoint));
  }
}

// Puts the camera where the flight would have ended, so that cutting it short still brings it
// home.
void CameraAnimationMode6::ResetUpdateTarget() {
  CameraAnimationModeBase::ResetUpdateTarget();
  if (showCamera && endTrans) showCamera->Object().SetPosition(endTrans->Position());
}

void CameraAnimationMode6::OnFirstFrame() {
  CameraAnimationModeBase::OnFirstFrame();
  // The new object is created under the old `lookTarget` before that field is overwritten. From
  // here on `lookTarget` is the sliding point, and its local positions are in the original
  // target's space.
  lookTarget = lookPoint = engine::SceneObject::Create("lookTarget", lookTarget);
  lookPoint->SetLocalPosition(localStartPos);
  SlideLookPoint();
  AddControl(std::make_shared<PathCameraAnimationControl>(&Object(), lookPoint, Fixed(showCamera->Object().Position()),
                                                          Beside(endTrans), oneStageTime, showCamera->fieldOfView));
}

void CameraAnimationMode6::SlideLookPoint() {
  constexpr float kEveryStep = 0.001f;
  const engine::Action<float> slide(this, [this](float secondsLeft) {
    // The time left falls from `oneStageTime` to 0, so the share rises from 0 to 1: with 0.5 of 2
    // seconds left it is 1 - 0.25 = 0.75 of the way.
    lookPoint->SetLocalPosition(engine::Lerp(localStartPos, localEndPos, 1 - secondsLeft / oneStageTime));
  });
  const auto countDown = std::make_shared<SafeCallBackCountDown>(oneStageTime, kEveryStep, slide, nullptr);
  countDown->executionObject = lookPoint;
  TimerSystemManager::Instance().AddTimer(TimerGroup::Alert_special, countDown);
}

// Unscaled time keeps the flight's pace when the game is slowed or paused.
void CameraAnimationMode6::OnFrame() { AdvanceControl(engine::Time::UnscaledDelta()); }

void CameraAnimationMode6::OnDisable() {
  CameraAnimationModeBase::OnDisable();
  // The point is a child of the target, not of this mode, so it would outlive the mode if it were
  // not destroyed here. It is empty if the first frame never came.
  if (lookPoint) lookPoint->Destroy();
}

}  // namespace Ludra
