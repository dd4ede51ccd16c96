/*
 * Dresses the level with sound, audience, particles and wind, and runs the camera show that opens
 * it. PlayAttend plans the steps, waits for the loading screen and broadcasts the play message,
 * which OpeningOfAShowPlay answers. The end message leads to CameraAnimationEnd, which opens the
 * battle's panels and calls jobdone. Create registers the listeners, so it has to come before
 * PlayAttend. Work that finishes later checks IsAlive, which Destroy turns off.
 */
#include "game/battle/view/field_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/opening_cameras.h"
#include "game/core/common_defines.h"
#include "game/core/game.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/current_level.h"
#include "game/targets/fields/base_field.h"
#include "game/targets/quality/detect_hardware.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/opening_show/opening_of_a_show_animal.h"
#include "game/ui/system/loading_view.h"

namespace {

using Ludra::UIBaseController;
using Ludra::UITag;
using Qel::Data::CommonDefines;
using Qel::Loader::ResLoaderMgr;

constexpr std::string_view kShowStart = "CameraAnimationStart";
constexpr std::string_view kShowEnd = "CameraAnimationEnd";
constexpr std::string_view kShowPlay = "OpeningOfAShowPlay";
constexpr int kFlightHome = 34;
/// What a flight needs to move the camera to its start.
constexpr float kTakeOffSeconds = 0.2f;

void TurnSky(engine::SceneObject& sky, engine::Vec3 wind) {
  constexpr float kSpeedPerWind = 0.001f, kSlowest = 0.0001f, kFastest = 0.002f;
  const engine::Ref<engine::Animator> animator = sky.Get<engine::Animator>();
  if (!animator) return;
  // The speed grows with the square of the wind. A wind of length 1.2 gives 0.00144; a calm is
  // raised to 0.0001, so the clouds still drift, and from a length of about 1.41 the speed stays
  // at 0.002.
  animator->speed = engine::Clamp(glm::dot(wind, wind) * kSpeedPerWind, kSlowest, kFastest);
  // Starting from the present angle keeps the clouds from jumping.
  const float turned = engine::Environment::CurrentAtmosphere().skyAngle / 360;
  // The second clip turns the other way, so its starting point is mirrored: a sky at 90 degrees
  // starts at 0.25 in the first and at 0.75 in the second. A wind with no x part takes the second.
  animator->Play(wind.x > 0 ? "windcloud" : "windcloudcounterwise", wind.x > 0 ? turned : 1 - turned);
}

}  // namespace

std::shared_ptr<FieldManager> FieldManager::Create() {
  const auto manager = std::make_shared<FieldManager>();
  // The listeners capture a plain pointer, so their closures do not keep the manager alive.
  FieldManager* self = manager.get();
  if (StaticObjectManager::goField) self->mField = StaticObjectManager::goField->Get<BaseField>();
  engine::Bus::MarkPermanent(kShowStart);
  engine::Bus::ListenPermanently(kShowEnd, self, [self] { self->CameraAnimationEnd(); });
  engine::Bus::ListenPermanently(kShowPlay, self, [self] { self->OpeningOfAShowPlay(); });
  return manager;
}

// Loads and waits that are still pending find the manager dead and do nothing. Clearing jobdone
// releases whatever the callback holds.
void FieldManager::Destroy() {
  MarkDestroyed();
  jobdone = nullptr;
}

void FieldManager::LoadBG(const corvane::FieldDataDefine& data, const corvane::FieldShapeDataDefine& field_sharp_cfg,
                          GameType gameType) {
  if (!CommonDefines::IsEmptyString(field_sharp_cfg.EnvSoundName)) {
    Qel::Sound::SoundManager::Instance().Play(field_sharp_cfg.EnvSoundName, Qel::Sound::MuteType::SoundEff, true);
  }
  LoadAudience(data.ID);
  if (gameType == GameType::TargetPractice) LoadParticles(field_sharp_cfg.EnvParticleName);
}

void FieldManager::LoadAudience(int levelId) {
  const engine::Ref<engine::SceneObject> audience = engine::Scenes::FindTagged("amsound");
  if (!audience) return;
  m_attend = audience->Get<engine::ClipPlayer>();
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelId);
  // With no clips to play, or no such level, the audience counts as done from the start. Otherwise
  // CameraAnimationEnd sets the flag.
  AttendAnimOk = !level || level->attendAnims.empty();
  if (AttendAnimOk) return;
  attendAnimName = level->attendAnims[engine::Random::Range(0, std::ssize(level->attendAnims))];
  const std::string folder =
      corvane::ContrastTest::persistentBanner ? "Prefabs/Environment/Environment/" : "Prefabs/Environment/";
  if (const auto clip = ResLoaderMgr::Instance().Load<engine::Clip>(folder + attendAnimName)) {
    m_attend->AddClip(clip, attendAnimName);
  }
}

void FieldManager::LoadParticles(const std::string& names) {
  const End_Device tier = DetectHardware::Tier();
  if (tier == End_Device::LowEnd || CommonDefines::IsEmptyString(names)) return;
  for (const std::string& name : engine::Split(names, '|')) {
    // The names a|b load a and b on a high-end device, and a_low and b_low on the tier between.
    // Low-end devices have already left above.
    const std::string path = engine::Format("Prefabs/Effect/{0}{1}", name, tier == End_Device::HighEnd ? "" : "_low");
    ResLoaderMgr::Instance().LoadAsync(path, this, [this](const engine::ObjectTemplate& effect) {
      if (IsAlive()) effect.Instantiate();
    });
  }
}

void FieldManager::PlayAttend(engine::Action<Shoot_Res_Status> done, engine::Ref<Shooter> shooter) {
  if (!s_showCamera) s_showCamera = engine::Camera::Main();
  // Stored before the plan is made, since an empty plan goes straight to the end message and
  // CameraAnimationEnd calls it.
  jobdone = std::move(done);
  Ludra::OpeningOfAShowBase::Steps steps = PlanShow(shooter);
  // A level without a show ends through the same message, so the panels still open and the caller
  // is still told.
  if (steps.empty()) return engine::Bus::Broadcast(kShowEnd);
  s_openingOfAShowBase = std::make_shared<OpeningOfAShow_Animal>(std::move(steps));
  s_openingOfAShowBase->startEventType = kShowStart;
  s_openingOfAShowBase->endEventType = kShowEnd;
  s_openingOfAShowBase->resetRotation = shooter->Object().Rotation();
  // The flight would otherwise be over before the loading screen has gone.
  const auto inSight = [this] { return !IsAlive() || LoadingView::SecondsLeft() < kTakeOffSeconds; };
  // The wait also ends when the manager is destroyed, which is why the callback asks once more
  // before it broadcasts.
  corvane::Game::WaitCallUntil(this, inSight, [this] {
    if (IsAlive()) engine::Bus::Broadcast(kShowPlay);
  });
}

// Returns two steps for an Animal level, one or two for a Common level that has a camera row, and
// none for the rest.
std::vector<std::shared_ptr<Ludra::OpeningOfAShowStepBase>> FieldManager::PlanShow(engine::Ref<Shooter> shooter) {
  using WaitingStep = OpeningOfAShowStep_Ainmal02;
  using TimedStep = OpeningOfAShowStep_Ainmal03;
  // Each flight is a factory because the show it reads from does not exist yet: PlayAttend creates
  // it from the steps returned here. The camera, look target and rotation are thus read when the
  // step asks for its flight.
  const auto flight = [this, shooter](int id) -> WaitingStep::ModeFactory {
    return [=, this] {
      OpeningOfAShow_Animal& show = *s_openingOfAShowBase;
      return CreatCameraAnimation(id, *shooter, s_showCamera, show.lookTarget, show.resetRotation);
    };
  };
  const corvane::LevelDefine& level = CurrentLevel();
  const corvane::CameraAniamtionDefine* row = CameraAnimationRow(level.CameraAnimationID);
  // Such a row has no animal to look at. On a Common level its show has no flight home, and a
  // second play message skips it.
  s_isForceReset = row && row->LookAnimalID == -1;

  const GlobalTypes::GameType kind{level.gameType};
  if (kind == GlobalTypes::GameType::Animal) {
    // JumpAttend has no effect during step 0, which shows the briefing; the flight home, step 1,
    // can be skipped.
    s_canSkipStepIndex = 1;
    // The briefing opens as the loading screen lifts, and the battle's panel after it. Made now, under it, their glyphs
    // and pictures are ready by then.
    UIBaseController::Instance()->Ready(UITag::HuntTaskUIPanel);
    UIBaseController::Instance()->Ready(UITag::AnimalMainBattle);
    const auto openTask = [] { UIBaseController::Instance()->OpenControllerr(UITag::HuntTaskUIPanel); };
    const auto closeTask = [] { UIBaseController::Instance()->CloseController(UITag::HuntTaskUIPanel); };
    return {std::make_shared<WaitingStep>(flight(level.CameraAnimationID), openTask),
            std::make_shared<TimedStep>(flight(kFlightHome), closeTask)};
  }
  // A Common level without a camera row has no show, and PlayAttend then goes straight to the end.
  if (kind != GlobalTypes::GameType::Common || !row) return {};
  const auto opening = std::make_shared<TimedStep>(flight(level.CameraAnimationID), nullptr);
  if (s_isForceReset) return {opening};
  return {opening, std::make_shared<TimedStep>(flight(kFlightHome), nullptr)};
}

void FieldManager::OpeningOfAShowPlay() {
  if (!s_openingOfAShowBase) return;
  // The play message can come again while the show runs. An index of 0 or more means a step has
  // begun, and the repeat then skips it instead of starting over.
  if (s_isForceReset && s_openingOfAShowBase->stepIndex() >= 0) return s_openingOfAShowBase->Skip();
  s_openingOfAShowBase->Play();
}

void FieldManager::JumpAttend() {
  if (s_openingOfAShowBase && s_openingOfAShowBase->stepIndex() >= s_canSkipStepIndex) s_openingOfAShowBase->Skip();
}

// Also runs when there was no show at all, so it relies on nothing that a flight would have set
// up.
void FieldManager::CameraAnimationEnd() {
  UIBaseController::Instance()->CloseController(UITag::AnimalInformationUI);
  BattleDataSource::Instance().OpenBattleUI(GlobalTypes::Enum_ConstraintType{CurrentChallenge().ConstraintType},
                                            GlobalTypes::GameType{CurrentLevel().gameType});
  if (s_showCamera) {
    // The flights move the camera itself; zeroing its local place and turn puts it back in line
    // with its parent.
    s_showCamera->Object().SetLocalPosition({});
    s_showCamera->Object().SetLocalRotation({});
  }
  // Called before the flag is set, so code run by the callback still sees the old AttendAnimOk.
  jobdone(Shoot_Res_Status::AttendAnim);
  AttendAnimOk = true;
}

// Sky and field are served separately: a level without a sky object still passes the wind on to
// its field.
void FieldManager::windTakeEffect(engine::Vec3 wind) {
  if (!StaticObjectManager::goField) return;
  if (const auto sky = StaticObjectManager::goField->Find("sky")) TurnSky(*sky, wind);
  if (mField) mField->windTakeEffect(wind);
}
