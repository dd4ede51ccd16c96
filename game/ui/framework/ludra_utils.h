#pragma once

#include <string>
#include <string_view>

#include "game/core/not_built.h"

namespace Ludra {

class Utils {
 public:
  /// Empty when no field has that scene.
  static std::string GetBGMusicNameBySceneName(std::string_view sceneName) {
    NotBuilt("Ludra::Utils::GetBGMusicNameBySceneName");
    return {};
  }
  static std::string KeepTwoDecimalPlaces(float value, bool isFloor) {
    NotBuilt("Ludra::Utils::KeepTwoDecimalPlaces");
    return {};
  }
};

}  // namespace Ludra
