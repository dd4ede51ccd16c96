#pragma once

#include <string>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

class TargetObject;
struct ShootData;
struct ShootResult;

/// A number or word that rises from a hit target.
class FloatDamageText : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "UnPack/DamageText";

  /// Shows a shot's damage beneath a monster's life bar, and then goes back to the pool.
  void Init(const ShootResult& sr, const ShootData& data, const TargetObject& targetObj);
  /// Shows one above `pos`. All of a battle's texts face the way that the first one's `targetTran` does.
  static void SetContent(const std::string& message, engine::Vec3 pos, engine::Ref<engine::SceneObject> targetTran);

 private:
  ENGINE_COMPONENT(FloatDamageText, damageText, mAni, animationCurve);

  void PlayFloatTextAni(engine::Vec3 pos);

  engine::Ref<engine::Text> damageText;
  engine::Ref<engine::ClipPlayer> mAni;
  /// The height of a damage text over its rise.
  engine::Curve animationCurve = engine::Curve::Linear(0, 0, 1, 1);
};
