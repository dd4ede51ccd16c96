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

/// A routine and the moment that it waits for, which is kept beside it so that the steps of the other moments pass
/// it by without reaching into its frame.
struct Entry {
  std::shared_ptr<RunningRoutine> running;
  Wait::Moment moment = Wait::Moment::Frame;
};

std::vector<Entry>& Running() {
  static auto& running = *new std::vector<Entry>;
  return running;
}

/// Whether a routine has ended since the last sweep.
bool anyOver = false;

void End(RunningRoutine& running) {
  running.over = true;
  anyOver = true;
}

/// Runs the routine up to its next wait, and tells what that waits for. The entry may move meanwhile.
void Resume(RunningRoutine& running, size_t entry) {
  running.resumedInFrame = Time::Frame();
  running.routine.Resume();
  if (running.routine.IsFinished()) return End(running);
  Running()[entry].moment = running.routine.Moment();
}

}  // namespace

bool RoutineHandle::IsDone() const {
  const auto running = routine.lock();
  return !running || running->over;
}

// The routine may be stopping itself, so its frame is only freed by the next sweep.
void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) End(*running);
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
  if (!host.IsAlive() || !host.Object().IsActiveInScene()) return {};
  const auto running = std::make_shared<RunningRoutine>(&host, std::move(routine));
  const RoutineHandle handle(running);
  std::erase_if(host.routines, [](const RoutineHandle& other) { return other.IsDone(); });
  host.routines.push_back(handle);
  const size_t entry = Running().size();
  Running().push_back({running});
  if (!Guarded(&host, [&] { Resume(*running, entry); })) End(*running);
  return handle;
}

void Routines::Run(Wait::Moment moment) {
  auto& all = Running();
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    if (all[i].moment != moment) continue;
    RunningRoutine& running = *all[i].running;
    if (running.over || (moment == Wait::Moment::Frame && running.resumedInFrame == Time::Frame())) continue;
    const bool survived = Guarded(running.host.Get(), [&] {
      if (running.routine.IsDue(moment) && !running.over) Resume(running, i);
    });
    if (!survived) End(running);
  }
  if (!std::exchange(anyOver, false)) return;
  // Freeing a routine runs the destructors of its locals, which may start others.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  std::erase_if(all, [&](Entry& entry) {
    if (entry.running->over) ended.push_back(std::move(entry.running));
    return !entry.running;
  });
}

int Routines::Count() { return static_cast<int>(Running().size()); }

}  // namespace engine
