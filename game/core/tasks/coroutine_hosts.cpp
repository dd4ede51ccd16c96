/*
 * Creates the routine host on first use and starts routines on it; a scene load stops them, while
 * the host object stays.
 */
#include "game/core/tasks/coroutine_hosts.h"

namespace corvane {

void CoroutineInvokerHolder::OnCreate() {
  Object().KeepAcrossScenes();
  engine::Scenes::Loaded().Add(this, [this](const std::string&, engine::SceneMode) { StopAllRoutines(); });
}

engine::RoutineHandle CoroutineInvoker::Execute(engine::Routine routine) {
  if (!Holder) Holder = engine::SceneObject::Create("COROUTINE_INVOKER_HOLDER")->Add<CoroutineInvokerHolder>();
  return Holder->Start(std::move(routine));
}

}  // namespace corvane
