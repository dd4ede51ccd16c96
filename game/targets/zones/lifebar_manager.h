#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "game/targets/model/animation_player.h"
#include "game/targets/zones/hp_manager.h"

class BlastingPromptCtrl;
class PracticeHeamalStrans;

/// Makes the widgets that belong to targets. A battle view may carry one, which loads the damage text ahead and sizes
/// it by its own distances; without one the defaults hold.
class LifebarManager : public engine::Component {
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
  static constexpr std::string_view kTextTemplate = "UnPack/Dungeon/DamageText";

  /// Far texts are larger, so that they can still be read.
  static float TextScaleAt(float distance, float minlimitDistance, float maxlimitDistance);

  float minlimitDistance = 30;
  float maxlimitDistance = 70;

 private:
  ENGINE_COMPONENT(LifebarManager, minlimitDistance, maxlimitDistance);

  void OnCreate() override { current = this; }
  void OnFirstFrame() override { Start(LoadTextPrefab()); }
  engine::Routine LoadTextPrefab();
  /// Holds the damage texts and the warnings of a battle.
  static engine::Ref<engine::SceneObject> Holder();

  engine::Asset<engine::ObjectTemplate> textPrefab;
  /// The battle view's, while there is one.
  static inline engine::Ref<LifebarManager> current;
};
