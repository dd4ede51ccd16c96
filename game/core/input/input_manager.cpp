/*
 * Each frame, OnFrame compares the shared drag state with the touches and signals a start, a move
 * or an end. InputManager connects one set of handlers to those shared signals and keeps their
 * ids, so that it can take off its own without touching other listeners.
 */
#include "game/core/input/input_manager.h"

#include "engine/scene/registration.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/core/input/input_helper.h"

namespace Qel::Util {

ENGINE_REGISTER(DragProcessor);
ENGINE_REGISTER(InputManager);

void DragProcessor::StartDragging() {
  is_dragging = true;
  DragStartPos = InputHelper::TouchPos();
  OnDragStart(DragStartPos);
}

void DragProcessor::ClearAll() {
  IsActivated = false;
  allowMoveInShoot = false;
  DragStartPos = {};
  for (auto* signal : {&OnDragStart, &OnDragging, &OnDragEnd}) signal->Clear();
}

void DragProcessor::OnFrame() {
  if (ShootMediator::isMatch || IsWatchMode || !IsActivated) return;
  if (!is_dragging) {
    if (InputHelper::IsPressed()) StartDragging();
  } else if (InputHelper::IsPress()) {
    last_pos = InputHelper::TouchPos();
    OnDragging(last_pos);
  } else {
    // No touch is left here, so TouchPos would give zero; the position saved in an earlier frame
    // goes out instead.
    OnDragEnd(last_pos);
    is_dragging = false;
    DragStartPos = {};
  }
}

void InputManager::SetEvent(const engine::Tracked* owner, Handler start, Handler dragging, Handler end) {
  // Clear also switches input off, so it has to run before IsActivated is set.
  Clear();
  IsActivated = true;
  if (start) m_actionInputStart = OnDragStart.Add(owner, std::move(start));
  if (dragging) m_actionInputIng = OnDragging.Add(owner, std::move(dragging));
  if (end) m_actionInputEnd = OnDragEnd.Add(owner, std::move(end));
}

void InputManager::Clear() {
  IsActivated = false;
  OnDragStart.RemoveById(std::exchange(m_actionInputStart, 0));
  OnDragging.RemoveById(std::exchange(m_actionInputIng, 0));
  OnDragEnd.RemoveById(std::exchange(m_actionInputEnd, 0));
}

}  // namespace Qel::Util
