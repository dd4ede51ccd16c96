/*
 * Clicks closeButton after lifeTime seconds; disabling the component cancels the wait, and
 * enabling starts it afresh.
 */
#include "game/ui/animation/life_control.h"

#include "engine/scene/registration.h"
#include "engine/widget/button.h"

ENGINE_REGISTER(LifeControl);
ENGINE_REGISTER(GoldPromptAnimation);

engine::Routine LifeControl::CloseInTime() {
  co_await engine::Seconds(lifeTime);
  closeButton->Click();
}
