#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// A number or word that rises from a hit target.
class FloatDamageText : public engine::Component {
 public:
  /// Shows one above `pos`. All of a battle's texts face the way that the first one's `targetTran` does.
  static void SetContent(const std::string& message, engine::Vec3 pos, engine::Ref<engine::SceneObject> targetTran);

 private:
  ENGINE_COMPONENT(FloatDamageText, damageText, mAni);

  void PlayFloatTextAni(engine::Vec3 pos);

  engine::Ref<engine::Text> damageText;
  engine::Ref<engine::ClipPlayer> mAni;
};
