/*
 * Brings the services up in two stages, first the mediator registry and then the rest, and
 * publishes them through static pointers. The phase records how far this has got, and once it is
 * finished both steps return at once.
 */
#include "game/core/core.h"

#include "engine/widget/control.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/data_core.h"
#include "game/core/mediator_plug.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/states/device_fsm.h"
#include "game/core/states/game_play_fsm.h"
#include "game/core/tasks/async_task.h"
#include "game/core/tasks/mono_async_task.h"
#include "game/core/utils/orrin_utils.h"
#include "game/targets/quality/detect_hardware.h"

namespace QelCore {

void Core::defaultRun() {
  if (phase == Init_Phase::phase_finish) return;
  // Allocated on the first call and never deleted, so a second call before the finish gets the
  // same registry, and no destructor runs at exit.
  static Qel::Entity::MediatorManager& mediators = *new Qel::Entity::MediatorManager;
  MediatorMgr = &mediators;
  phase = Init_Phase::phase_default;
}

void Core::Initialize() {
  if (phase == Init_Phase::phase_finish) return;
  DCore = &Qel::Data::DataCore::Instance();
  DCore->CreateABVersion();
  DevFSM = &Qel::FSM::DeviceFSM::Instance();
  GameFSM = &Qel::FSM::GamePlayFSM::Instance();
  MonoTask();
  ThreadTask = &Qel::Util::AsyncTask::Instance();
  ResLoader = &Qel::Loader::ResLoaderMgr::Instance();
  Sound = &Qel::Sound::SoundManager::Instance();
  engine::Control::SetSoundPlayer([](const std::string& path) { Sound->Play(OrrinUtils::getAssetName(path)); });
  phase = Init_Phase::phase_finish;
  // Made last, when the pointers above are set and the phase already reads as finished.
  hardware = new DetectHardware();
}

Qel::Util::MonoAsyncTask& Core::MonoTask() { return Qel::Util::MonoAsyncTask::Instance(); }

}  // namespace QelCore
