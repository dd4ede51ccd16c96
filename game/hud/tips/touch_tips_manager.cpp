#include "game/hud/tips/touch_tips_manager.h"

#include "engine/input/input.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(TouchTipsManager);

// Worded when the battle is made, so that its glyphs are drawn under the loading screen and not in the frame of the
// first touch.
void TouchTipsManager::OnBound() {
  if (txtTips) txtTips->text = Translated("Best Control Area");
}

void TouchTipsManager::tryShowTips(engine::Vec3 screenTouchPos) {
  constexpr float kFadeSeconds = 0.5f;
  if (flashing || screenTouchPos.y < static_cast<float>(engine::Screen::Height()) / 2) return;
  Start(spark(kFadeSeconds));
}

engine::Routine TouchTipsManager::spark(float dur) {
  constexpr int kFades = 8;
  constexpr float kDim = 0.5f, kInterruptDelay = 0.1f;
  engine::SceneObject& area = touchTipsRect->Object();
  flashing = true;
  area.Parent()->SetActive(true);
  touchTipsRect->colour = {1, 1, 1, kDim};
  for (int fade = 0; fade < kFades; ++fade) {
    co_await engine::Tween::Alpha(&area, fade % 2 == 0 ? 1 : kDim, dur);
    if (bInterrupt) break;
  }
  if (bInterrupt) co_await engine::Seconds(kInterruptDelay);
  area.Parent()->SetActive(false);
  flashing = false;
  if (bInterrupt) doQuitWork();
}
