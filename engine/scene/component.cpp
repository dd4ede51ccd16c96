/*
 * Hands a component's requests on to `Lifecycle` and `Routines`, and gathers its authored fields.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/routine/routines.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/registration.h"

namespace engine {

std::string Component::Describe() const { return fmt::format("{} on {}", Tracked::Describe(), object->Path()); }

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) Lifecycle::Refresh(*this);
}

void Component::SkipHook(FrameHook hook, bool skip) { Lifecycle::SkipHook(*this, hook, skip); }

void Component::Destroy() { Lifecycle::DestroyLater(*this, 0); }

void Component::DestroyNow() { Lifecycle::DestroyNow(*this); }

RoutineHandle Component::Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }

void Component::StopAllRoutines() {
  // Stopping only marks a routine as over, and its frame is freed by a later sweep, so a routine
  // may call this on its own host.
  for (const RoutineHandle& routine : routines) routine.Stop();
  routines.clear();
}

FieldList Component::Fields() {
  FieldList list;
  // Each class lists only its own fields, so the whole lineage is asked.
  for (const ComponentType* type : ComponentType::Lineage(*this)) type->listOwnFields(*this, list);
  return list;
}

}  // namespace engine
