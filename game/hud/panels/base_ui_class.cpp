/*
 * Runs a pooled overlay through entering, leaving and being returned, timed by its optional
 * animation clips. Init and SetTransform must come before Enter, because they supply the root and
 * its place. Enter and Exit each schedule one later step through After. QuasimirrorClass ties the
 * scope's state to these moments, and ScopeOverlay creates the overlay on demand.
 */
#include "game/hud/panels/base_ui_class.h"

#include "engine/animation/clip_player.h"
#include "engine/widget/rect_transform.h"
#include "game/data/state/battle_data_source.h"
#include "game/hud/panels/pooled_widgets.h"
#include "game/ui/framework/game_coroutine.h"

void BaseUIClass::Init(engine::Ref<engine::SceneObject> root) {
  s_root = std::move(root);
  s_animation = s_root->Get<engine::ClipPlayer>();
}

void BaseUIClass::SetTransform(engine::Ref<engine::SceneObject> parent) {
  s_root->SetParent(std::move(parent), engine::Keep::LocalPose);
  s_root->ResetLocalPose();
  SetRect();
}

// Zero offsets put the edges on their anchors, whatever size the pooled object had before.
void BaseUIClass::SetRect() { engine::RectTransform::Of(*s_root).SetOffsets({}, {}); }

void BaseUIClass::Enter() {
  s_root->SetActive(true);
  // Fires halfway through the clip: one of 0.8 seconds gives 0.4. Without a clip the delay is 0.
  After(Play(EnterAnimationClipName()) / 2, &BaseUIClass::EnterAnimationHalfEnd);
  OnEnter();
}

void BaseUIClass::Exit() {
  // Also drops a pending EnterAnimationHalfEnd, so leaving early cannot switch the scope on
  // afterwards.
  After(Play(ExitAnimationClipName()), &BaseUIClass::Destroy);
  OnExit();
}

void BaseUIClass::Destroy() {
  s_waitCor.Stop();
  // An inactive root is not pushed to the pool, but onDestroyAction runs either way.
  if (s_root && s_root->IsActive()) PushWidget(s_root);
  onDestroyAction();
}

float BaseUIClass::Play(std::string_view clip) {
  return s_animation && s_animation->Has(clip) ? s_animation->Restart(clip) : 0;
}

void BaseUIClass::After(float seconds, void (BaseUIClass::*step)()) {
  // There is one handle for all delayed steps, so a new step replaces the one still waiting.
  s_waitCor.Stop();
  s_waitCor = Ludra::GameCoroutine::DelayedCall(nullptr, [this, step] { (this->*step)(); }, seconds);
}

// The scope goes off as the exit begins, whereas it came on only halfway through the entrance.
void QuasimirrorClass::OnExit() { BattleDataSource::Instance().SetScopeActive(false); }

void QuasimirrorClass::EnterAnimationHalfEnd() { BattleDataSource::Instance().SetScopeActive(true); }

void ScopeOverlay::Show(bool shown) {
  if (!shown) {
    if (const auto overlay = std::move(s_quasimirrorClass)) overlay->Exit();
    return;
  }
  // An overlay that already exists is reused, and only its entrance is played again.
  if (!s_quasimirrorClass) {
    s_quasimirrorClass = std::make_unique<QuasimirrorClass>();
    s_quasimirrorClass->Init(Ludra::ObjectPool::Ensure().Pop(Ludra::UITag::Quasimirror));
    s_quasimirrorClass->SetTransform(s_quasimirrorPoint);
  }
  s_quasimirrorClass->Enter();
}

void ScopeOverlay::Destroy() {
  // Goes straight to Destroy, so neither the exit clip nor OnExit runs.
  if (const auto overlay = std::move(s_quasimirrorClass)) overlay->Destroy();
}
