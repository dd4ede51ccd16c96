/*
 * Runs a ring of 12 points as a timer for raising the weapon. OnPrepareShoot starts it, OnFrame
 * advances it and lights points, and it ends in OnReset, either when the time is up or after
 * OnCancelPrepare has unwound it. Preparing and cancelling do nothing unless Open allows the tip.
 */
#include "game/hud/feedback/ui_progress_tip.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/state/ui_manager.h"

ENGINE_REGISTER(UIProgressTip);

void UIProgressTip::OnCreate() {
  constexpr float kDegreesApart = 360.0f / maxCount;
  view = Object().GetInParents<ShootView>();
  // Read once, so a level cleared during this object's life does not change what Open answers.
  maxValue = Qel::Data::PlayerProxy::Instance().maxlevel();
  for (int i = 0; i < maxCount; ++i) {
    const engine::Ref<engine::SceneObject> point = i == 0 ? goPoint : goPoint->Instantiate(parentTrans);
    // The points are 30 degrees apart, so the one with index 3 stands at -90. The first is goPoint
    // itself and the rest are its copies.
    point->SetLocalEuler({0, 0, -kDegreesApart * static_cast<float>(i)});
    pointList.push_back(point->GetInChildren<engine::Image>());
  }
}

bool UIProgressTip::Open() const {
  return view && UIManager::showPrepareProgress(view->CurPlayer().choosenFieldID) && maxValue < UIManager::minLevelFlag;
}

void UIProgressTip::OnPrepareShoot(float length) {
  if (!Open()) return;
  this->length = length;
  startTiming = true;
  parentTrans->SetActive(true);
}

void UIProgressTip::OnFrame() {
  if (!startTiming) return;
  timer += engine::Time::Delta();
  // A length of 0 counts as finished, which avoids the division and resets the ring on this frame.
  progress = length > 0 ? timer / length : 1;
  PlayRotateAni(progress, false);
  if (progress >= 1) OnReset();
}

void UIProgressTip::PlayRotateAni(float progress, bool isCancel) {
  if (length <= 0) return;
  const int lit = engine::CeilToInt(maxCount / length * progress);
  for (int i = 0; i < maxCount; ++i) {
    // Filling just lights points and unwinding just clears them. With `lit` at 4, filling sets
    // points 0 to 3 and unwinding clears 4 to 11.
    if (isCancel ? i >= lit : i < lit) pointList[i]->SetAlpha(isCancel ? 0 : 1);
  }
}

void UIProgressTip::OnCancelPrepare() {
  constexpr float kUnwindSeconds = 0.1f;
  if (!Open()) return;
  // Stops OnFrame first, or it would go on lighting points during the unwinding.
  startTiming = false;
  engine::Tween::Value(this, progress, 0, kUnwindSeconds, [this](float value) { PlayRotateAni(value, true); })
      .On(&Object())
      .Then(this, [this] { OnReset(); });
}

void UIProgressTip::OnReset() {
  startTiming = false;
  parentTrans->SetActive(false);
  // OnPrepareShoot does not clear the timer, so the next run relies on this to start from 0.
  progress = length = timer = 0;
  for (const auto& point : pointList) point->SetAlpha(0);
}
