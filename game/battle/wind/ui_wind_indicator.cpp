/*
 * Shows the wind's strength, the part resisted and an arrow, then moves the indicator from its
 * pop-up place to its resting anchor. Both show methods fill in the display before any animation
 * starts. mState guards the animations: a new wind replaces a running one, while showRemoveWindUI
 * and DisableWind start theirs only from None. Each routine sets mState back to None at its end.
 */
#include "game/battle/wind/ui_wind_indicator.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

constexpr std::string_view kBlowAwayClip = "WindDisableAni";
constexpr float kRestScale = 0.5f;

/// The turn of an arrow that is drawn pointing down.
float ArrowDegrees(Vec3 wind) {
  const Vec3 direction = engine::Normalized(wind);
  // Rounding can push a normalized component just past 1, where acos would give NaN.
  const float fromUp = glm::degrees(std::acos(engine::Clamp(direction.y, -1, 1)));
  // A wind to the right is 90 degrees from up and gives -90 - 180 = -270, the same as a quarter
  // turn counterclockwise, which takes a down-pointing arrow to the right.
  return (direction.x >= 0 ? -fromUp : fromUp) - 180;
}

}  // namespace

ENGINE_REGISTER(UIWind_Indicator);

void UIWind_Indicator::Verify() { mAnimation->Require({kBlowAwayClip}); }

void UIWind_Indicator::OnDestroy() { skillButtonCall.Cancel(); }

void UIWind_Indicator::showWindUI(Vec3 windVec, Vec3 windVecWithBuff) {
  if (Display(windVec, windVecWithBuff)) StartPopUp();
}

void UIWind_Indicator::showRemoveWindUI(Vec3 windVec, Vec3 windVecWithBuff) {
  if (Display(windVec, windVecWithBuff) && mState == UIState::None) StartPopUp();
}

double UIWind_Indicator::GetWindNum(Vec3 windVec) {
  constexpr double kLeastShown = 0.1;
  // Rounds to hundredths with a floor of 0.1: 1.237 becomes 1.24 and 0.04 becomes 0.1.
  return std::max(kLeastShown, std::nearbyint(static_cast<double>(glm::length(windVec)) * 100) / 100);
}

bool UIWind_Indicator::Display(Vec3 windVec, Vec3 windVecWithBuff) {
  constexpr float kCalm = 0.01f;
  if (glm::length(windVecWithBuff) <= kCalm) return false;
  Object().SetActive(true);
  Object().SetPosition(windInitPos->Position());
  Object().SetLocalScale(1);
  const double strength = GetWindNum(windVecWithBuff);
  // Both strengths have the floor applied first, so two winds under 0.1 differ by 0 and the
  // resistance stays hidden.
  const double resisted = GetWindNum(windVec) - strength;
  txt_WindNum->text = engine::ToText(strength, "F1");
  windChange->text = engine::ToText(resisted, "F1");
  if (resistance) resistance->SetActive(resisted > 0);
  engine::Vec3 turn = img_Indicator->LocalEuler();
  turn.z = ArrowDegrees(windVecWithBuff);
  img_Indicator->SetLocalEuler(turn);
  return true;
}

void UIWind_Indicator::StartPopUp() {
  mState = UIState::ChangeWind;
  animation.Stop();
  // The stopped routine's tweens are cancelled separately, so that none goes on moving the body or
  // the arrow against the new animation.
  Tween::CancelOn(&Object());
  Tween::CancelOn(img_Indicator);
  animation = Start(PopUp());
}

engine::Routine UIWind_Indicator::PopUp() {
  constexpr float kSkillButtonDelay = 1.5f;
  constexpr float kArrowRunUp = 24;
  co_await engine::NextFrame();
  // A pop-up that restarts within the delay drops the earlier call, so the broadcast follows the
  // latest one only.
  skillButtonCall.Cancel();
  skillButtonCall = Tween::Delay(nullptr, kSkillButtonDelay, [] { engine::Bus::Broadcast("ON_SHOW_SKILL_BTN"); });

  // The canvas moves with its camera, so every way is taken in local space.
  const engine::Ref<engine::SceneObject> self = &Object();
  const Vec3 arrowRest = anchorInd->LocalPosition();
  self->SetLocalScale(0.2f);
  // The arrow is drawn pointing down, so its own up axis leads backwards. Starting there, it
  // slides to its rest in the direction it points.
  img_Indicator->SetLocalPosition(arrowRest + img_Indicator->LocalRotation() * engine::kUp * kArrowRunUp);
  co_await Tween::Scale(self, 1.1f, 0.2f);
  co_await Tween::Scale(self, 1, 0.1f);
  co_await Tween::MoveLocal(img_Indicator, arrowRest, 0.5f);
  co_await engine::Seconds(0.8f);

  // Not awaited, so the shrinking runs alongside the move below, which takes the same time.
  Tween::Scale(self, kRestScale, t_fadeOut).Eased(Ease::OutCubic);
  co_await Tween::MoveLocal(self, anchor->LocalPosition(), t_fadeOut);
  // Jumps slightly above the resting scale and eases back to it; this last tween is not awaited
  // either, so mState is None while it still runs.
  self->SetLocalScale(0.556f);
  Tween::Scale(self, kRestScale, 0.1f).Eased(Ease::InCubic);
  mState = UIState::None;
}

void UIWind_Indicator::DisableWind() {
  if (mState != UIState::None || !IsRunning()) return;
  mState = UIState::DisableWind;
  animation = Start(BlowAway());
}

engine::Routine UIWind_Indicator::BlowAway() {
  co_await Tween::MoveLocal(&Object(), windInitPos->LocalPosition(), 0.2f);
  co_await engine::Seconds(mAnimation->Restart(kBlowAwayClip));
  Object().SetPosition(anchor->Position());
  mState = UIState::None;
}

ENGINE_REGISTER(WindBuffChangeAni);

void WindBuffChangeAni::OnEnable() {
  constexpr float kShownSeconds = 0.5f;
  Vec3 position = Object().Position();
  // Only the height is put back, which undoes the last rise; x and z stay as they are.
  position.y = initPos->Position().y;
  Object().SetPosition(position);
  secondsLeft = kShownSeconds;
}

void WindBuffChangeAni::OnFrame() {
  constexpr float kRiseSpeed = 0.1f;
  Object().Translate(engine::kUp * kRiseSpeed * engine::Time::Delta());
  // Half a second at 0.1 units per second lifts the label by about 0.05 units before it hides
  // itself.
  secondsLeft -= engine::Time::Delta();
  if (secondsLeft <= 0) Object().SetActive(false);
}
