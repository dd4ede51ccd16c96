#pragma once

#include <string_view>
#include <vector>

#include "game/core/types/match_types.h"

/// The ways from the lobby into a level, which all its openers share.
class LevelStart {
 public:
  static constexpr std::string_view kPreLevelPanel = "UnPack/LeveLEnterInfoForUseItem";
  static constexpr std::string_view kAnimalPanel = "NEW_Prefabs/PopAnimalLevelPanel";

  /// Makes it the current level, and opens the hunt's popup or the pre-level panel over the lobby.
  static void OpenPanel(int levelID);
  /// Sets up the match and loads its field, unless another start is under way.
  static void Begin(int levelID, GameType gameType, Hand hand, std::vector<int> levelItems = {});
};
