/*
 * Core setup comes before the `STARTUP` binding, so nothing sent here runs that command earlier.
 */
#include "game/core/orrin_facade.h"

#include "game/core/core.h"
#include "game/core/startup/startup_command.h"

namespace QelCore {

void OrrinFacade::Initialize() {
  Core::Initialize();
  RegisterCommand(EventsEnum::STARTUP, engine::MakeCommand<Qel::Command::StartupCommand>);
}

}  // namespace QelCore
