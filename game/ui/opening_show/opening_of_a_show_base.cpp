/*
 * Walks a list of steps by one index; Play leaves the current step and enters the next, and Skip
 * lets the running step cut itself short before it calls Play.
 */
#include "game/ui/opening_show/opening_of_a_show_base.h"

#include "engine/message/bus.h"
#include "game/data/state/battle_data_source.h"

namespace Ludra {
namespace {

void Announce(bool showing, const std::string& message) {
  BattleDataSource::Instance().isCameraAnimation = showing;
  engine::Bus::Broadcast(message);
}

}  // namespace

void OpeningOfAShowStepBase::Enter() {
  OnEnter();
  if (EnterEvent) EnterEvent();
}

void OpeningOfAShowStepBase::Exit() {
  OnExit();
  if (ExitEvent) ExitEvent();
}

OpeningOfAShowBase::OpeningOfAShowBase(Steps steps) : openingOfAShowSteps(std::move(steps)) {
  for (const auto& step : openingOfAShowSteps) step->InitializationData();
}

void OpeningOfAShowBase::Play() {
  // With two steps the index goes -1, 0, 1, 2; at 2 later calls stop here, so the end message goes
  // out once.
  if (index >= StepCount()) return;
  if (index >= 0) {
    if (index == StepCount() - 1) Announce(false, endEventType);
    openingOfAShowSteps[index]->Exit();
  }
  if (++index >= StepCount()) return;
  if (index == 0) Announce(true, startEventType);
  openingOfAShowSteps[index]->Enter();
}

void OpeningOfAShowBase::Skip() {
  if (index < 0 || isOver()) return;
  openingOfAShowSteps[index]->Skip();
  Play();
}

}  // namespace Ludra
