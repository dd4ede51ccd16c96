#pragma once

#include "engine/scene/object_template.h"
#include "game/targets/model/animation_player.h"
#include "game/targets/zones/hp_manager.h"

class BlastingPromptCtrl;
class PracticeHeamalStrans;

class LifebarManager {
 public:
  /// Gives an animal its life bar, which will face `lookPoint`.
  static engine::Ref<corvane::UI::HpManager> CreatLifebar(engine::Ref<TargetObject> targetObj, engine::Vec3 lookPoint) {
    const auto bar = engine::Spawn("UnPack/HpSlider")->Get<corvane::UI::HpManager>();
    if (bar) bar->Init(targetObj, lookPoint);
    return bar;
  }
  /// Gives a room's monster its life bar, hidden until the first hit.
  static engine::Ref<PracticeHeamalStrans> CreatEnemyLifebar(engine::Ref<TargetObject> targetObj);
  /// Hangs a warning over an enemy that will explode.
  static engine::Ref<BlastingPromptCtrl> CreatBlastTip(engine::Ref<TargetObject> targetObj);
  /// Shows the damage that killed a room's monster.
  static void CreatFloatText(AnimationPlayer::Result sr, AnimationPlayer::Shot data,
                             engine::Ref<TargetObject> targetObj);

  static constexpr std::string_view kEnemyLifebar = "UnPack/Dungeon/MonsterHpSlider";
  static constexpr std::string_view kBlastTip = "UnPack/BlastingPrompt";

 private:
  /// Holds the damage texts and the warnings of a battle.
  static engine::Ref<engine::SceneObject> Holder();
};
