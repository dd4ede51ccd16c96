/*
 * Records the new device state, then calls the matching hook on the receivers in the order they
 * registered.
 */
#include "game/core/states/device_fsm.h"

namespace Qel::FSM {

void DeviceFSM::handleStateChg(DeviceState NowState) {
  const IDeviceState::Param param{std::exchange(mNowState, NowState), NowState, {}};
  // Loops over a copy, so a receiver may register another from its hook.
  for (const auto snapshot = receivers; const auto& [receiver, memory] : snapshot) {
    switch (NowState) {
      case DeviceState::GameLaunched: receiver->OnGameLaunched(param); break;
      case DeviceState::GamePaused: receiver->OnPaused(param); break;
      case DeviceState::GameResume: receiver->OnResume(param); break;
      case DeviceState::GameQuit: receiver->OnQuit(param); break;
      case DeviceState::None: break;
    }
  }
}

}  // namespace Qel::FSM
