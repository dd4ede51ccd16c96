#pragma once

#include "engine/scene/component.h"

namespace engine {
class Slider;
}  // namespace engine

/// The player's health in a room battle. A second bar follows the first in real time.
class PlayerHpBarCtrl : public engine::Component {
 public:
  /// In per cent.
  void SetPlayerHp(float curHp);

 private:
  ENGINE_COMPONENT(PlayerHpBarCtrl, playerHpSlider, interiorSlider, timeTakenDuringLerp);

  void OnFrame() override;

  engine::Ref<engine::Slider> playerHpSlider, interiorSlider;
  /// The trailing bar takes half of this.
  float timeTakenDuringLerp = 1;
  double _timeStartedLerping = 0;
  bool _isLerping = false;
  float fromValue = 0, toValue = 0;
};
