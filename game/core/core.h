#pragma once

class DetectHardware;

namespace Qel {
namespace Data {
class DataCore;
}
namespace Entity {
class MediatorManager;
}
namespace FSM {
class DeviceFSM;
class GamePlayFSM;
}  // namespace FSM
namespace Loader {
class ResLoaderMgr;
}
namespace Sound {
class SoundManager;
}
namespace Util {
class AsyncTask;
class MonoAsyncTask;
}  // namespace Util
}  // namespace Qel

namespace QelCore {

/// The framework's services. They are null until start-up makes them, and then last for the process.
class Core {
 public:
  enum class Init_Phase { none, phase_default, phase_finish };

  /// Makes the mediator registry, which the boot scene needs before anything else.
  static void defaultRun();
  /// Makes the other services, once.
  static void Initialize();

  /// Found afresh each time, since it lives on a scene object.
  static Qel::Util::MonoAsyncTask& MonoTask();

  static inline Qel::FSM::DeviceFSM* DevFSM = nullptr;
  static inline Qel::FSM::GamePlayFSM* GameFSM = nullptr;
  static inline Qel::Data::DataCore* DCore = nullptr;
  static inline Qel::Util::AsyncTask* ThreadTask = nullptr;
  static inline Qel::Entity::MediatorManager* MediatorMgr = nullptr;
  static inline Qel::Loader::ResLoaderMgr* ResLoader = nullptr;
  static inline Qel::Sound::SoundManager* Sound = nullptr;
  static inline Init_Phase phase = Init_Phase::none;
  static inline DetectHardware* hardware = nullptr;
};

}  // namespace QelCore
