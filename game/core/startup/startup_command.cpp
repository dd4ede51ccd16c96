/*
 * Announces that the configuration is ready, and saves the player's data when the application
 * pauses or quits. StartupCommand bundles the two commands that do this.
 */
#include "game/core/startup/startup_command.h"

#include "game/core/core.h"
#include "game/core/local_data/data_core.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/core/tasks/async_task.h"
#include "game/core/tasks/mono_async_task.h"

namespace Qel::Command {

using QelCore::Core;

StartupCommand::StartupCommand() {
  AddSubCommand(engine::MakeCommand<ReadCfgCommand>);
  AddSubCommand(engine::MakeCommand<DeviceStateCommand>);
}

void ReadCfgCommand::Execute(const engine::Notification&) {
  // Scene objects may only be looked up on the main thread.
  Util::MonoAsyncTask* mainThread = &Core::MonoTask();
  Core::ThreadTask->RunAsync([mainThread, keepAlive = engine::Owner(mainThread)] {
    // Set before the notification is queued, so that whoever hears it finds the data marked as
    // ready.
    Core::DCore->DataReady = true;
    mainThread->QueueOnMainThread(
        {nullptr, [] { QelCore::OrrinFacade::Instance().SendNotification(UMessage::ConfigReaded); }});
  });
}

// The command stays registered as a receiver after it has run, and its work is done in OnPaused
// and OnQuit.
void DeviceStateCommand::Execute(const engine::Notification&) { Core::DevFSM->registerStateReceiver(this); }

void DeviceStateCommand::OnPaused(const Param&) {
  if (Core::DCore) Data::PlayerProxy::Instance().asyncSave();
}

void DeviceStateCommand::OnQuit(const Param&) {
  // The worker is told to quit from the save's callback, so that it does not stop before the save
  // is done.
  if (Core::DCore) Data::PlayerProxy::Instance().asyncSave([] { Core::ThreadTask->Quit(); });
}

}  // namespace Qel::Command
