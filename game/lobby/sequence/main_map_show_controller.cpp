/*
 * Runs a list of steps one at a time through Play(). The first call starts step 0, and a later
 * call, such as one from a step's EndCallBack(), ends the running step and starts the next.
 * EndCallBack() reaches the sequence through the pointer that Add() sets, so a step that was not
 * added ends silently.
 */
#include "game/lobby/sequence/main_map_show_controller.h"

#include <algorithm>

#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"

void MainMapBase::EndCallBack() {
  if (controller) controller->Play();
}

void MainMapBase_FixedDelay::OnPlay() {
  Ludra::Utils::Delayed({this, [this] { EndCallBack(); }}, p_fixedDelay, p_root);
}

void MainMapBase_SelfTriggering::OnPlay() { Ludra::SendUIMessage(m_messageContent, m_startCallback); }

void MainMapShowController::Add(std::shared_ptr<MainMapBase> step) {
  step->controller = this;
  mainMapBases.push_back(std::move(step));
}

void MainMapShowController::Remove(const std::shared_ptr<MainMapBase>& step) {
  const auto found = std::ranges::find(mainMapBases, step);
  if (found == mainMapBases.end()) return;
  step->controller = nullptr;
  mainMapBases.erase(found);
}

void MainMapShowController::Reset() {
  mainMapBases.clear();
  stepIndex = -1;
}

void MainMapShowController::Play() {
  if (isOver()) return;
  // The steps are held by copies, because a step may reset the sequence.
  if (stepIndex >= 0) {
    const auto ended = mainMapBases[stepIndex];
    ended->OnEnd();
    if (std::ssize(mainMapBases) == stepIndex + 1) overCallback();
  }
  // With two steps the index runs -1, 0, 1, 2, and at 2 isOver() turns further calls away.
  ++stepIndex;
  if (isOver()) return;
  const auto next = mainMapBases[stepIndex];
  next->OnPlay();
}
