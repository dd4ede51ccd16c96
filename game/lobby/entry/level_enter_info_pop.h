#pragma once

#include "game/core/not_built.h"
#include "game/lobby/entry/pre_level_panel.h"

namespace engine {
class Sprite;
}

/// Warns that the weapon falls short of a level's needs.
class LeveLEnterInfo_Pop : public engine::Component {
 public:
  struct AttributeData {
    std::string currentValue;
    std::string content;
    engine::Asset<engine::Sprite> sprite;
  };

  void SetAttributeData(std::vector<AttributeData> attributes, int levelID, StartWorker worker) {
    NotBuilt("LeveLEnterInfo_Pop::SetAttributeData");
  }

  /// Enters the level all the same.
  engine::Action<> enterEvent;
};
