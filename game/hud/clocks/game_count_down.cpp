/*
 * Redraws the clock from each reported time and, near the end, starts one warning routine that
 * follows those same reports.
 */
#include "game/hud/clocks/game_count_down.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"

using Qel::Sound::SoundManager;

ENGINE_REGISTER(GameCountDown);

void GameCountDown::OnCreate() { mSlider->SetValue(1); }

void GameCountDown::OnCountDown(float time, float progress) {
  constexpr float kWarningSeconds = 5;
  constexpr float kBlueFrom = 0.66f, kYellowFrom = 0.33f;
  // Stored before SetAlpha is called, because the routine it starts compares against this value.
  secondsLeft = time;
  if (time <= kWarningSeconds && time != 0) SetAlpha();
  // 125 seconds split into 2 and 5, shown as "02:05".
  const int minute = static_cast<int>(time) / 60, second = static_cast<int>(time) % 60;
  countDown->text = engine::Format("{0:D2}:{1:D2}", minute, second);
  mSlider->SetValue(progress);
  sliderFill->sprite = progress >= kBlueFrom ? slider_blue : progress >= kYellowFrom ? slider_yellow : slider_red;
}

void GameCountDown::SetAlpha() {
  constexpr int kWarnings = 4;
  // The exchange lets the warning start just once, however many later reports fall under the
  // limit.
  if (!std::exchange(isWarning, false)) return;
  sliaderAni->Play("WarningAni");
  Start(PlayWaringVoice(kWarnings));
}

engine::Routine GameCountDown::PlayWaringVoice(int countdownTime) {
  // Starting at 5 with whole-second reports, the warning sounds at 5, 4, 3 and 2, and the closing
  // sound follows at 1.
  for (; countdownTime > 0; --countdownTime) {
    SoundManager::Instance().Play("SE_WARNING");
    // Counting the clock's own seconds keeps the voice quiet while the battle is paused.
    const float announced = secondsLeft;
    co_await engine::Until([this, announced] { return secondsLeft < announced; });
  }
  SoundManager::Instance().Play("SE_GAMEOVER");
}
