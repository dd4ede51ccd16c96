/*
 * Takes a panel through its states and hands messages to its handlers. `Init` must come first,
 * because the other steps use the root it stores. `Enter` shows that root at once, while `Exit`
 * changes the state at once but leaves the root to a delayed call held in `p_waitCor`.
 */
#include "game/ui/framework/ui_sub_controller.h"

#include <stdexcept>

#include "engine/animation/clip_player.h"
#include "engine/widget/button.h"
#include "engine/widget/rect_transform.h"
#include "game/ui/framework/game_coroutine.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/pools/object_pool.h"

namespace Ludra {

std::map<UITag, ControllerType>& ControllerType::Registered() {
  // A local static is built on first use, so constants in other source files can register during
  // start-up in whatever order they are initialised.
  static std::map<UITag, ControllerType> types;
  return types;
}

void UISubController::Init(engine::Ref<engine::SceneObject> root) {
  p_root = std::move(root);
  p_animation = p_root->Get<engine::ClipPlayer>();
}

void UISubController::SetTransform(engine::Ref<engine::SceneObject> parent) {
  p_root->SetParent(std::move(parent), engine::Keep::LocalPose);
  p_root->ResetLocalPose();
  SetRect();
}

void UISubController::SetRect() { engine::RectTransform::Of(*p_root).SetOffsets({}, {}); }

void UISubController::Enter() {
  if (state == ViewState::Play) return;
  state = ViewState::Play;
  // A panel reopened while its exit clip plays would otherwise be put away by the call still
  // waiting from `Exit`.
  GameCoroutine::CancelCall(p_waitCor);
  p_root->SetActive(true);
  PlayIfPresent(p_enterAnimationName());
  OnEnter();
}

void UISubController::Exit() {
  if (state == ViewState::Noraml) return;
  state = ViewState::Noraml;
  const float seconds = PlayIfPresent(p_exitAnimationName());
  // Without an exit clip the delay is 0. `OnExit` does not wait for this call, so it runs while
  // the root is still up.
  p_waitCor = GameCoroutine::DelayedCall(
      this,
      [this] {
        if (p_root) Destroy();
      },
      seconds);
  OnExit();
}

void UISubController::Destroy() {
  if (p_root && p_root->IsActive()) ObjectPool::Ensure().Push(p_root);
}

void UISubController::Pause() {
  // The state changes before the hook runs, and a repeated call runs no hook.
  if (std::exchange(state, ViewState::Pause) != ViewState::Pause) OnPause();
}

void UISubController::Resume() {
  if (std::exchange(state, ViewState::Play) != ViewState::Play) OnResume();
}

void UISubController::OnClick(std::string_view path, std::function<void()> handler) {
  Find<engine::Button>(path)->clicked.Add(this, std::move(handler));
}

void UISubController::Close() {
  if (const auto root = UIBaseController::Instance()) root->CloseController(*this);
}

void UISubController::Deliver(UIMessageContent message, const std::type_info& types, const void* arguments) {
  const auto found = s_messageEventDic.find(message);
  // The types must match exactly, because `call` casts the untyped pointer back to its own tuple.
  // An int sent to a handler that takes a float is dropped silently.
  if (found == s_messageEventDic.end() || *found->second.types != types) return;
  // A copy, because a handler may replace or remove itself.
  const auto call = found->second.call;
  engine::Guarded(this, [&] { call(arguments); });
}

void UISubController::ThrowMissingComponent(std::string_view path, const std::type_info& type) const {
  throw std::runtime_error(Child(path)->Path() + " has no " + engine::TypeName(type));
}

float UISubController::PlayIfPresent(std::string_view clip) {
  return p_animation && !clip.empty() && p_animation->Has(clip) ? p_animation->Play(clip) : 0;
}

}  // namespace Ludra
