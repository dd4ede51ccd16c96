#pragma once

#include <string>

#include "engine/base/enum_names.h"
#include "game/core/not_built.h"
#include "game/ui/framework/ui_types.h"

namespace Ludra {

/// Where the UI's templates and atlases are found.
struct GlobalConstans {
  static std::string uiPathDic(UITag tag) {
    NotBuilt("GlobalConstans::uiPathDic");
    return {};
  }
  static std::string uiAtlasPathDic(UIAtlas atlas) { return "SpriteAtlas/" + engine::EnumName(atlas); }
};

}  // namespace Ludra
