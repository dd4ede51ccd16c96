#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// Pops up what a shot scored. Each operation returns how long that takes, or 0 when it shows nothing.
class UIShootResult : public engine::Component {
 public:
  /// `countOfHit` targets scored, which earns praise if `isMakeAchievement` allows it.
  float ShowRingNum(int num, int countOfHit, bool isMakeAchievement);
  /// The same for a total that includes a multiplier.
  float Show(int num, int countOfHit, bool isMakeAchievement, float multiple);
  float showMiss();

 private:
  ENGINE_COMPONENT(UIShootResult, animCtrl, txt_Result_Common, great, Wonderful, perfect, achievement, achievementNew,
                   common, combo, txt_Miss_Result, multiple_number, multiple_multiple, multiple_shootResult,
                   multiple_achievement);

  void Praise(engine::Image& image, int countOfHit) const;
  void ShowCommon(bool isMiss);

  engine::Ref<engine::ClipPlayer> animCtrl;
  engine::Ref<engine::Text> txt_Result_Common, txt_Miss_Result;
  engine::Ref<engine::Text> multiple_number, multiple_multiple, multiple_shootResult;
  engine::Asset<engine::Sprite> great, Wonderful, perfect;
  engine::Ref<engine::Image> achievement, achievementNew, multiple_achievement;
  engine::Ref<engine::SceneObject> common, combo;
};
