#pragma once

#include "engine/scene/object_template.h"
#include "game/targets/model/animation_player.h"
#include "game/targets/zones/hp_manager.h"

class LifebarManager {
 public:
  /// Gives an animal its life bar, which will face `lookPoint`.
  static engine::Ref<corvane::UI::HpManager> CreatLifebar(engine::Ref<TargetObject> targetObj, engine::Vec3 lookPoint) {
    const auto bar = engine::Spawn("UnPack/HpSlider")->Get<corvane::UI::HpManager>();
    if (bar) bar->Init(targetObj, lookPoint);
    return bar;
  }
  /// Shows the damage that killed a room's monster.
  static void CreatFloatText(AnimationPlayer::Result sr, AnimationPlayer::Shot data,
                             engine::Ref<TargetObject> targetObj);
};
