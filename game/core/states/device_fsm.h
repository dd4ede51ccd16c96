#pragma once

#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/singleton.h"
#include "game/core/states/state_param.h"

namespace Qel::FSM {

enum class DeviceState { None = 1, GameLaunched, GamePaused, GameResume, GameQuit };

class IDeviceState {
 public:
  using Param = StateParam<DeviceState>;

  virtual ~IDeviceState() = default;
  virtual void OnGameLaunched(const Param& param) {}
  virtual void OnPaused(const Param& param) {}
  virtual void OnResume(const Param& param) {}
  virtual void OnQuit(const Param& param) {}
};

/// Tells its receivers when the game is paused, resumed or about to end.
class DeviceFSM : public Singleton<DeviceFSM> {
 public:
  /// The receiver, which must be `Tracked`, is kept for good.
  template <class Receiver>
  void registerStateReceiver(Receiver* listener) {
    if (listener) receivers.emplace_back(listener, listener);
  }
  void handleStateChg(DeviceState NowState);

 private:
  DeviceState mNowState = DeviceState::None;
  std::vector<std::pair<IDeviceState*, engine::Owner>> receivers;
};

}  // namespace Qel::FSM
