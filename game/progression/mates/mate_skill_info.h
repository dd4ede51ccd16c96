#pragma once

#include "engine/render/sprite.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"

/// One entry in a battle's list of mate skills.
class MateSkillInfo : public engine::Component {
 public:
  void OnInit(int mateId);

 private:
  ENGINE_COMPONENT(MateSkillInfo, icon, bgText, textInfo, icon_crown, icon_gold, icon_Awakewind, icon_times,
                   icon_disableWind, bgText_blue, bgText_green);

  using SpriteAsset = engine::Asset<engine::Sprite>;

  /// No text hides the plate behind it too.
  void Show(SpriteAsset picture, std::string text = {}, SpriteAsset plate = nullptr, float plateWidth = 0);

  engine::Ref<engine::Image> icon, bgText;
  engine::Ref<engine::Text> textInfo;
  SpriteAsset icon_crown, icon_gold, icon_Awakewind, icon_times, icon_disableWind, bgText_blue, bgText_green;
};
