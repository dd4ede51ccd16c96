/*
 * Drives the count-in and time-out clips through one clip player, with delayed tweens for whatever
 * has to happen after a wait.
 */
#include "game/hud/clocks/count_down_start.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(CountDownStart, PlaySound);

void CountDownStart::OnCreate() { timeOut->text = Translated("TIME'S UP"); }

engine::Tween CountDownStart::PlayCountDownAni(float delayTime) {
  return engine::Tween::Delay(this, delayTime, [this] { ani->Play(kStartClip); }).On(&Object());
}

void CountDownStart::PauseAni(bool isPause) {
  // Pausing touches only a count-in that is playing, while resuming always puts the speed back to
  // 1, so the clip is not left frozen.
  if (!isPause || ani->IsPlaying(kStartClip)) ani->PlaybackOf(kStartClip).speed = isPause ? 0 : 1;
}

float CountDownStart::GetAniLength() const { return ani->Length(kStartClip); }

void CountDownStart::OnTimeOut(engine::Action<> callBack) {
  // Play returns the clip's length, which is how long callBack waits.
  engine::Tween::Delay(this, ani->Play(kTimeOutClip), std::move(callBack)).On(&Object());
}

void CountDownStart::OnSettle() { goTimeOut->SetActive(false); }

void CountDownStart::PlaySound(std::string_view sound) { Qel::Sound::SoundManager::Instance().Play(sound); }
