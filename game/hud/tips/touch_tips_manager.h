#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Flashes the lower half of the screen when the player starts to aim in the upper one.
class TouchTipsManager : public engine::Component {
 public:
  void tryShowTips(engine::Vec3 screenTouchPos);
  /// Cuts a flash short, which then runs `doQuitWork`.
  void interrupt() { bInterrupt = true; }
  bool isAnimated() const { return flashing; }

  engine::Action<> doQuitWork;

 private:
  ENGINE_COMPONENT(TouchTipsManager, touchTipsRect, txtTips);

  void OnBound() override;

  engine::Routine spark(float dur);

  /// The lit area; its parent is the whole tip.
  engine::Ref<engine::Image> touchTipsRect;
  engine::Ref<engine::Text> txtTips;
  bool flashing = false;
  bool bInterrupt = false;
};
