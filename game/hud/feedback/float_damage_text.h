#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// A number or word that rises from a hit target.
class FloatDamageText : public engine::Component {
 public:
  static void SetContent(const std::string& message, engine::Vec3 pos, engine::Ref<engine::SceneObject> targetTran) {
    NotBuilt("FloatDamageText::SetContent");
  }
};
