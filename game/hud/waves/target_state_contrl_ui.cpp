/*
 * Keeps the wave's tally and passes wave, speed, pause and death events on to the arrows of its
 * targets. OnWaveInit() clears the last wave and pairs each target with a new arrow in
 * `dicTargetSign`, which the later events walk through. The arrows report back through CountOff().
 */
#include "game/hud/waves/target_state_contrl_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/battle/view/shoot_view.h"
#include "game/hud/waves/target_item_ui.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"

namespace {

constexpr std::string_view kReadyClip = "WaveStartAnimation";

}  // namespace

ENGINE_REGISTER(TargetStateContrlUI);
ENGINE_REGISTER(TargetEnterLocation);

void TargetStateContrlUI::OnWaveInit(engine::Ref<TargetManager> targetMgr, int currRound) {
  const auto targets = targetMgr->foundRealTarget(currRound);
  OnReset(static_cast<int>(targets.size()));
  for (const auto& target : targets) {
    const auto arrow = engine::Spawn("Unpack/EnterArrow", &Object())->Get<TargetItemUI>();
    const auto sign = engine::Spawn("Unpack/targetSign", slider);
    // This has to come before Init(), which records the sign's position as its start.
    sign->SetLocalPosition(startPos->LocalPosition());
    dicTargetSign.emplace_back(target, arrow);
    arrow->Init(this, static_cast<int>(dicTargetSign.size()), sign, endPos->LocalPosition().x,
                engine::RectTransform::Of(*endPos).AnchoredPosition().x);
    // In a dungeon the signs loop.
    arrow->OnTargetActive(target, DungonManager::Instance().IsDungon);
  }
}

void TargetStateContrlUI::OnReset(int count) {
  currRoundTargetCount = residueTargetCount = count;
  ShowCount(count, count);
  // The list is emptied before the arrows go, and each arrow takes its sign along when destroyed.
  for (const auto& [target, arrow] : std::exchange(dicTargetSign, {})) arrow->Object().DestroyNow();
}

void TargetStateContrlUI::SetTargetCount(engine::Ref<TargetManager> targetMgr, int currRound) {
  const int count = static_cast<int>(targetMgr->foundRealTarget(currRound).size());
  // Only the text changes; the counters stay as they are until OnWaveInit() sets them.
  ShowCount(count, count);
}

// In a wave of 5, the first call turns "5/5" into "4/5". Nothing here stops a repeated call, so
// TargetItemUI sees to it that a target is counted once.
void TargetStateContrlUI::CountOff() { ShowCount(--residueTargetCount, currRoundTargetCount); }

void TargetStateContrlUI::ShowCount(int left, int total) { targetCount->text = engine::Format("{0}/{1}", left, total); }

void TargetStateContrlUI::PlayReadyAni() { goAni->Restart(kReadyClip); }

float TargetStateContrlUI::ReadyTime() const { return goAni->Length(kReadyClip); }

void TargetStateContrlUI::PauseReadyAni(bool isPause) {
  // A pause is applied only while the clip plays, so that a finished clip isn't left at speed 0
  // for its next start. Resuming sets the speed back in either case.
  if (goAni && (!isPause || goAni->IsPlaying(kReadyClip))) goAni->PlaybackOf(kReadyClip).speed = isPause ? 0 : 1;
}

void TargetStateContrlUI::OnChangeTargetSpeed() {
  for (const auto& [target, arrow] : dicTargetSign) arrow->SetSignSliderSpeed();
}

void TargetStateContrlUI::OnPauseOrStart(bool isPause) {
  for (const auto& [target, arrow] : dicTargetSign) {
    arrow->OnPause(isPause);
    if (target) target->PauseDelayTarget(isPause);
  }
}

void TargetStateContrlUI::OnTargetDie(engine::Ref<TargetObject> targetObj) {
  for (const auto& [target, arrow] : dicTargetSign) {
    if (target == targetObj) arrow->OnTargetDestroy();
  }
}

void TargetStateContrlUI::ShowOrHideTapTips(bool isShow) {
  tapTips->SetActive(isShow);
  // Without this, the delay of an earlier call could still start the second clip after the tips
  // were hidden or shown anew.
  tweenHandle.Cancel();
  if (!isShow) return;
  tweenHandle = engine::Tween::Delay(this, tapAni->Play("TouchTipsEnterAni"), [this] { tapAni->Play("TouchTipsAni"); });
}

void TargetStateContrlUI::OnGameOver() {
  // Only the arrows are hidden; the signs are children of `slider` and are not touched here.
  for (const auto& [target, arrow] : dicTargetSign) arrow->Object().SetActive(false);
}

void TargetEnterLocation::OnInit() {
  if (const auto view = engine::Scenes::FindFirst<ShootView>()) Object().SetParent(&view->Object());
}
