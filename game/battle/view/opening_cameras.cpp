/*
 * Turns a row of the camera flight table into a flight that is ready to run.
 * `CreatCameraAnimation` finds the row, spawns its asset, takes the component that fits the row's
 * mode, and then has a target chosen and the component aimed at it. The target lives in the
 * caller's variable, so one flight can pass it on to the next, while its captions go to
 * `BattleDataSource`. A missing row or component ends the set-up with null.
 */
#include "game/battle/view/opening_cameras.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "game/battle/shooter/shooter.h"
#include "game/core/global.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/camera_modes/camera_animation_modes.h"

namespace {

using ModeRef = engine::Ref<Ludra::CameraAnimationModeBase>;
using Target = engine::Ref<TargetObject>;

/// The values of the column `AnimationMode`.
enum class Mode { OwnFlight = 0, OutAndHome = 1, Watch = 3, SweepAndPath = 4, Home = 6 };

constexpr int kNoTarget = -1;
constexpr int kAnyTarget = 0;
constexpr float kDownRange = 30;

// The number comes from a table row, so it may match no case: a 2 or a 5 falls out of the switch
// and gives null, which stops the set-up.
ModeRef ModeOf(engine::SceneObject& flight, Mode mode) {
  switch (mode) {
    case Mode::OwnFlight: return flight.Get<Ludra::CameraAnimationMode0>();
    case Mode::OutAndHome: return flight.Get<Ludra::CameraAnimationMode1>();
    case Mode::Watch: return flight.Get<Ludra::CameraAnimationMode3>();
    case Mode::SweepAndPath: return flight.Get<Ludra::CameraAnimationMode4>();
    case Mode::Home: return flight.Get<Ludra::CameraAnimationMode6>();
  }
  return nullptr;
}

// With 0, a target left by an earlier flight stays. With -1, a `Watch` flight leaves the variable
// alone, set or not. Otherwise the row's ID is sought among the candidates, and a random one
// stands in if none has it.
void ChooseTarget(const corvane::CameraAniamtionDefine& row, Target& lookTarget) {
  if (row.LookAnimalID == kAnyTarget && lookTarget) return;
  if (row.LookAnimalID == kNoTarget && Mode{row.AnimationMode} == Mode::Watch) return;
  const std::vector<Target> candidates = TargetManager::Instance()->GetRoundRealTargetsOnlyPart(0);
  // Without candidates `lookTarget` keeps its old value, which may be null, so `Aim` must cope
  // with both.
  if (candidates.empty()) return;
  const auto named =
      std::ranges::find(candidates, row.LookAnimalID, [](const Target& target) { return target->m_targetData->ID; });
  lookTarget = named != candidates.end() ? *named : candidates[engine::Random::Range(0, std::ssize(candidates))];
}

void SetCaptions(const Target& target) {
  BattleDataSource& shared = BattleDataSource::Instance();
  shared.lookObjectName = target ? Global::GetLanguage(target->m_targetData->Describe) : "";
  shared.lookObjectScore = target ? engine::Format(Shooter::ScoreText, target->m_targetData->Value) : "";
}

// Expects `localUpdateTargetRotate` to be set already. The camera's parent serves as home, the
// place where the modes 1 and 6 end.
void Aim(const ModeRef& mode, const Target& target, Shooter& shooter, engine::Camera& showCamera) {
  const engine::Ref<engine::SceneObject> home = showCamera.Object().Parent();
  if (target) mode->lookTarget = target->targetCtrl ? &target->targetCtrl->Object() : target->m_trans;
  if (const auto outAndHome = mode.As<Ludra::CameraAnimationMode1>()) outAndHome->endPos = home;
  if (const auto watch = mode.As<Ludra::CameraAnimationMode3>()) {
    watch->lockTarget = target ? target->transCenter : &shooter.Object();
  }
  if (const auto homeward = mode.As<Ludra::CameraAnimationMode6>()) {
    homeward->endTrans = home;
    if (target) {
      // These are offsets, not points in the world; a target without a `ModelCenter` gets zero for
      // both.
      homeward->localStartPos = {};
      homeward->localEndPos = target->ModelCenter ? target->ModelCenter->LocalPosition() : engine::Vec3();
    } else {
      // The aim stays where this flight last looks. Without a target, that is a point in the world: straight ahead.
      const engine::Vec3 ahead = mode->localUpdateTargetRotate * engine::kForward * kDownRange;
      homeward->localStartPos = homeward->localEndPos = home->Position() + ahead;
    }
  } else {
    // A homeward flight skips this, so the captions set before it stay as they are.
    SetCaptions(target);
  }
}

}  // namespace

const corvane::CameraAniamtionDefine* CameraAnimationRow(int cameraAnimationID) {
  if (cameraAnimationID == 0) {
    // The field and shape rows are read without a check and must exist; only the last lookup may
    // end in null.
    const int shapeID = Tables().GetFieldDataByID(CurrentChallenge().FieldID)->FieldShapeID;
    cameraAnimationID = Tables().GetFieldShapeDataByID(shapeID)->CameraAnimationID;
  }
  return Tables().GetCameraAniamtionByID(cameraAnimationID);
}

ModeRef CreatCameraAnimation(int cameraAnimationID, Shooter& shooter, engine::Ref<engine::Camera> showCamera,
                             Target& lookTarget, engine::Quat resetRotation) {
  const corvane::CameraAniamtionDefine* row = CameraAnimationRow(cameraAnimationID);
  if (!row) return nullptr;
  const ModeRef mode = ModeOf(*engine::Spawn(row->assetPath), Mode{row->AnimationMode});
  if (!mode) return nullptr;
  mode->showCamera = showCamera;
  // This mode needs nothing but the camera, so `lookTarget` and the captions stay untouched.
  if (Mode{row->AnimationMode} == Mode::OwnFlight) return mode;
  ChooseTarget(*row, lookTarget);
  mode->updateTarget = &shooter.Object();
  // Must come before `Aim`, which derives the point ahead from this rotation when a homeward
  // flight has no target.
  mode->localUpdateTargetRotate = resetRotation;
  Aim(mode, lookTarget, shooter, *showCamera);
  return mode;
}
