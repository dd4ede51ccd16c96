#include "engine/routine/routines.h"

#include "engine/routine/time.h"
#include "engine/scene/component.h"

namespace engine {

struct RunningRoutine {
  Owner host;
  Routine routine;
  int resumedInFrame = -1;
  bool over = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<RunningRoutine>>;
  return running;
}

void Resume(RunningRoutine& running) {
  running.resumedInFrame = Time::Frame();
  running.routine.Resume();
  running.over |= running.routine.IsFinished();
}

}  // namespace

bool RoutineHandle::IsDone() const {
  const auto running = routine.lock();
  return !running || running->over;
}

// The routine may be stopping itself, so its frame is only freed by the next sweep.
void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->over = true;
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
  if (!host.IsAlive() || !host.Object().IsActiveInScene()) return {};
  const auto running = std::make_shared<RunningRoutine>(&host, std::move(routine));
  const RoutineHandle handle(running);
  std::erase_if(host.routines, [](const RoutineHandle& other) { return other.IsDone(); });
  host.routines.push_back(handle);
  Running().push_back(running);
  if (!Guarded(&host, [&] { Resume(*running); })) running->over = true;
  return handle;
}

void Routines::Run(Wait::Moment moment) {
  auto& all = Running();
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningRoutine& running = *all[i];
    if (running.over || (moment == Wait::Moment::Frame && running.resumedInFrame == Time::Frame())) continue;
    const bool survived = Guarded(running.host.Get(), [&] {
      if (running.routine.IsDue(moment) && !running.over) Resume(running);
    });
    if (!survived) running.over = true;
  }
  // Freeing a routine runs the destructors of its locals, which may start others.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  std::erase_if(all, [&](const auto& running) {
    if (running->over) ended.push_back(running);
    return running->over;
  });
}

int Routines::Count() { return static_cast<int>(Running().size()); }

}  // namespace engine
