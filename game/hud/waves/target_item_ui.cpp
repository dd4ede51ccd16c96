/*
 * Runs the edge arrow and the timeline sign of one target. Init() stores the timeline's geometry,
 * and OnTargetActive() shows both markers after the delay and sets the sign moving. The frame
 * update re-aims the arrow until the target comes into view. The sign's arrival or the target's
 * death ends in OnTargetDestroy(), which reports to the tracker.
 */
#include "game/hud/waves/target_item_ui.h"

#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/waves/target_state_contrl_ui.h"
#include "game/hud/waves/wave_markers.h"
#include "game/targets/model/target_object.h"

using engine::Tween;

ENGINE_REGISTER(TargetItemUI);

void TargetItemUI::Init(engine::Ref<TargetStateContrlUI> owner, int number, engine::Ref<engine::SceneObject> sign,
                        float endLocalX, float endX) {
  targetUI = std::move(owner);
  sequenceTxt->text = std::to_string(number);
  signSlider = std::move(sign);
  signSlider->SetActive(false);
  // The sign must already stand at the timeline's start, since laps and speed changes are measured
  // from here.
  stratPos = signSlider->LocalPosition();
  this->endLocalX = endLocalX;
  endPos = endX;
  const engine::Vec2 reference = Object().GetInParents<engine::Canvas>()->designSize;
  width = reference.x;
  hight = reference.y;
  ShowArrow(false);
}

void TargetItemUI::OnDestroy() {
  // The sign hangs elsewhere in the scene, so it doesn't go with the arrow by itself.
  if (signSlider) signSlider->Destroy();
}

void TargetItemUI::OnTargetActive(engine::Ref<TargetObject> obj, bool looping) {
  targetObj = std::move(obj);
  tweenDelay = Tween::Delay(this, targetObj->m_targetData->CtrlAniStartDelay, [this, looping] {
                 ShowArrow(true);
                 signSlider->SetActive(true);
                 const float seconds = RunSeconds(*targetObj);
                 if (seconds != 0) looping ? PlayAnimationRecursive(seconds) : OnPlayAni(seconds);
               }).On(&Object());
}

void TargetItemUI::ShowArrow(bool shown) {
  isEnable = shown;
  Get<engine::Image>()->SetEnabled(shown);
  sequenceTxt->SetEnabled(shown);
  // The two methods call each other: showing the arrow for a target already in view hides it again
  // at once. `isEnable` has to be set before this call, as its being false is what ends the
  // recursion.
  BeforeComingIntoView();
}

void TargetItemUI::BeforeComingIntoView() {
  if (isEnable && !(targetObj && PointFromEdge(Object(), sequenceTxt->Object(), *targetObj, {width, hight}))) {
    ShowArrow(false);
  }
}

void TargetItemUI::OnPlayAni(float seconds) {
  tweenContrl = Tween::MoveLocalX(signSlider, endPos, seconds).Then(this, [this] { OnTargetDestroy(); });
}

void TargetItemUI::PlayAnimationRecursive(float seconds) {
  signSlider->SetLocalPosition(stratPos);
  tweenContrl = Tween::MoveLocalX(signSlider, endPos, seconds).Then(this, [this, seconds] {
    if (targetObj->s_isDead) return OnTargetDestroy();
    ShowArrow(true);
    PlayAnimationRecursive(seconds);
  });
}

void TargetItemUI::SetSignSliderSpeed() {
  if (!tweenContrl) return;
  // With the start at -200, the end at 200 and the sign at 100, a quarter is left; a full run of 8
  // seconds at the new speed gives 2.
  const float shareLeft = (endLocalX - signSlider->LocalPosition().x) / (endLocalX - stratPos.x);
  const float seconds = shareLeft * RunSeconds(*targetObj);
  if (seconds == 0) return;
  tweenContrl.Cancel();
  OnPlayAni(seconds);
}

void TargetItemUI::OnTargetDestroy() {
  // A target's death and the end of its sign's run can both lead here, and the count may drop only
  // once.
  if (std::exchange(removed, true)) return;
  tweenDelay.Cancel();
  tweenContrl.Cancel();
  signSlider->SetActive(false);
  targetUI->CountOff();
}

void TargetItemUI::OnPause(bool isPause) {
  for (const Tween& tween : {tweenDelay, tweenContrl}) isPause ? tween.Pause() : tween.Resume();
}
