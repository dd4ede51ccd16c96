#pragma once

#include "engine/widget/button.h"

/// The mates' skills in a battle.
class MateSkillContrl : public engine::Component {
 public:
  engine::Ref<engine::Button> btn_removeWind;
};
