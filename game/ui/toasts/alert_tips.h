#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "game/core/not_built.h"

/// A short message that fades by itself.
class AlertTips {
 public:
  static void ShowTips(std::string_view content, engine::Vec3 pos = {}) { NotBuilt("AlertTips::ShowTips"); }
};
