#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace engine {
class Camera;
}

namespace corvane {
struct CameraAniamtionDefine;
}

namespace Ludra {
class CameraAnimationModeBase;
}

class Shooter;
class TargetObject;

/// The row of a camera flight, where 0 stands for that of the current level's field. Null when there is none.
const corvane::CameraAniamtionDefine* CameraAnimationRow(int cameraAnimationID);

/// Sets one flight of the opening show up; empty when there is none. A flight that looks at a target uses
/// `lookTarget`, or chooses another and stores it there.
engine::Ref<Ludra::CameraAnimationModeBase> CreatCameraAnimation(int cameraAnimationID, Shooter& shooter,
                                                                 engine::Ref<engine::Camera> showCamera,
                                                                 engine::Ref<TargetObject>& lookTarget,
                                                                 engine::Quat resetRotation);
