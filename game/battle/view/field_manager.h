#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "game/battle/records/battle_enums.h"
#include "game/core/types/match_types.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine

namespace corvane {
struct FieldDataDefine;
struct FieldShapeDataDefine;
}  // namespace corvane

namespace Ludra {
class OpeningOfAShowStepBase;
}

class BaseField;
class OpeningOfAShow_Animal;
class Shooter;

/// Dresses the loaded field with its sound, audience and weather, and runs the camera's opening flight over it.
class FieldManager : public engine::Tracked {
 public:
  /// Takes the field that was loaded last.
  static std::shared_ptr<FieldManager> Create();
  void Destroy();

  void LoadBG(const corvane::FieldDataDefine& data, const corvane::FieldShapeDataDefine& field_sharp_cfg,
              GameType gameType);
  /// Starts the opening show; `done` hears `AttendAnim` when it is over.
  void PlayAttend(engine::Action<Shoot_Res_Status> done, engine::Ref<Shooter> shooter);
  /// Skips the show's present step, if that is allowed.
  void JumpAttend();
  /// Lets the clouds and the field follow the displayed wind.
  void windTakeEffect(engine::Vec3 wind);

  bool AttendAnimOk = false;
  engine::Ref<BaseField> mField;
  /// The main camera, unless it is set before the show.
  engine::Ref<engine::Camera> s_showCamera;

 private:
  void LoadAudience(int levelId);
  void LoadParticles(const std::string& names);
  /// Without steps for a level that has no flight.
  std::vector<std::shared_ptr<Ludra::OpeningOfAShowStepBase>> PlanShow(engine::Ref<Shooter> shooter);
  void CameraAnimationEnd();
  void OpeningOfAShowPlay();

  engine::Ref<engine::ClipPlayer> m_attend;
  std::string attendAnimName;
  std::shared_ptr<OpeningOfAShow_Animal> s_openingOfAShowBase;
  engine::Action<Shoot_Res_Status> jobdone;
  int s_canSkipStepIndex = 0;
  bool s_isForceReset = false;
};
