/*
 * Animates the small widgets of a loading screen: a bar stepped once a frame, rings turned by
 * elapsed time, and a prompt faded by a tween.
 */
#include "game/ui/system/loading_widgets.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"

ENGINE_REGISTER(LoadingSlide);
ENGINE_REGISTER(LoadingUI);
ENGINE_REGISTER(ErrorView);

void LoadingSlide::OnFrame() {
  if (!flag) return;
  progress += STEP;
  // The wrap comes before the bar is placed: with a step of 1, progress 5 is still shown, and the
  // next frame's 6 becomes -100.
  if (progress > kEnd) progress = kStart;
  const engine::Vec3 place = rt_slide->LocalPosition();
  rt_slide->SetLocalPosition({progress, place.y, place.z});
}

void LoadingUI::OnFrame() {
  constexpr float kDegreesPerSecond = 80;
  const engine::Vec3 turn = engine::kForward * (kDegreesPerSecond * engine::Time::Delta());
  annular_big->Rotate(turn);
  annular_small->Rotate(-turn);
}

void LoadingUI::OnLoaded() {
  constexpr float kBlinkSeconds = 1;
  engine::Tween::Alpha(tapToStart, 1, kBlinkSeconds).PingPong();
}

void ErrorView::OnCreate() {
  btn_close->clicked.Add(this, [this] { shutdown(); });
}
