#pragma once

#include <string_view>

#include "engine/message/facade.h"
#include "game/core/singleton.h"

/// The notifications that mediators hear.
struct UMessage {
  static constexpr std::string_view ConfigReaded = "cred";
  static constexpr std::string_view GameUI = "ready";
  static constexpr std::string_view ShootReady = "sready";
  static constexpr std::string_view ShootEnd = "free";
  static constexpr std::string_view QuitView = "quit";
  static constexpr std::string_view LoadingView = "loading";
  static constexpr std::string_view LoadingPro = "loadpro";
  static constexpr std::string_view LoadingMute = "loadmute";
};

namespace QelCore {

/// The notifications that are bound to commands.
struct EventsEnum {
  static constexpr std::string_view STARTUP = "startup";
};

/// The game's one facade: `OrrinFacade::Instance().SendNotification(UMessage::GameUI)`.
class OrrinFacade : public engine::Facade, public Singleton<OrrinFacade> {
 public:
  /// Makes the services and binds the start-up command.
  void Initialize();
};

}  // namespace QelCore
