#pragma once

#include "engine/message/facade.h"
#include "game/core/states/device_fsm.h"

namespace Qel::Command {

/// What happens once the tables are loaded.
class StartupCommand : public engine::MacroCommand {
 public:
  StartupCommand();
};

/// Marks the data ready on the worker, then tells the splash screen.
class ReadCfgCommand : public engine::Command {
 public:
  void Execute(const engine::Notification& notification) override;
};

/// Stays on to store the local record whenever the game is paused or ends.
class DeviceStateCommand : public engine::Command, public FSM::IDeviceState {
 public:
  void Execute(const engine::Notification& notification) override;
  void OnPaused(const Param& param) override;
  void OnQuit(const Param& param) override;
};

}  // namespace Qel::Command
