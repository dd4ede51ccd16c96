#pragma once

#include "engine/scene/component.h"

namespace Qel::Data {
struct PlayerShootParam;
}

/// Base of the panels that show a match's result inside the lobby.
class LobbyResult : public engine::Component {
 public:
  /// `tryMore` plays the level again.
  virtual void ShowWinOrLose(const Qel::Data::PlayerShootParam& result, engine::Action<> tryMore) = 0;
};
