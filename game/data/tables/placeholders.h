#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Records and services that have a name in the data layer but hold nothing yet.

struct PlayerData {
  /// Having no fields, it is the same whether or not the JSON parses.
  static PlayerData ParseFrom(std::string_view json) { return {}; }
  std::string ToString() const { return "{}"; }
};

struct GameResLoader {
  static GameResLoader& Instance();

  int CurReqCount = 0;
  int CurInitCount = 0;
};

class PlayerMeshLoader : public engine::Component {
 public:
  ENGINE_COMPONENT(PlayerMeshLoader);
};
