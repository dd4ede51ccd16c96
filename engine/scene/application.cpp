/*
 * Runs one frame as a fixed order of system tasks, component hooks and routines. Systems put their
 * tasks into a table through `FrameTask`, and `RunFrame` works through its steps between the calls
 * to `Lifecycle` and `Routines`. While a modal object lives, a shorter frame takes its place. Both
 * kinds end in `Lifecycle::EndFrame`.
 */
#include "engine/scene/application.h"

#include <malloc.h>

#include <array>
#include <vector>

#include "engine/input/input.h"
#include "engine/routine/routines.h"
#include "engine/routine/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

bool paused = false;
bool quitting = false;
int frameRateLimit = 60;
Ref<SceneObject> modal;
float modalSeconds = 0;

/// Every system's task, in the order of the steps: all on a few cache lines, which a frame reads a dozen times, where a
/// map of lists had a node and a list for each step.
class TaskTable {
 public:
  void Add(FrameStep step, void (*task)()) {
    // Goes behind the step's earlier tasks, so those of one step run in the order they were added.
    // With ends of 1 and 3, a new `Loading` task lands at index 1 and the ends become 2 and 4.
    tasks.insert(tasks.begin() + ends[Index(step)], task);
    for (size_t i = Index(step); i < ends.size(); ++i) ++ends[i];
  }

  void Run(FrameStep step) const {
    for (size_t i = Index(step) == 0 ? 0 : ends[Index(step) - 1]; i < ends[Index(step)]; ++i) {
      Guarded(nullptr, tasks[i]);
    }
  }

 private:
  static constexpr size_t Index(FrameStep step) { return static_cast<size_t>(step); }

  std::vector<void (*)()> tasks;
  /// Where each step's tasks end.
  std::array<size_t, static_cast<size_t>(FrameStep::Draw) + 1> ends{};
};

TaskTable& Tasks() {
  // Made on first use, since `FrameTask` constants in other source files may be constructed before
  // anything in this one.
  static TaskTable table;
  return table;
}

void Run(std::initializer_list<FrameStep> steps) {
  for (const FrameStep step : steps) Tasks().Run(step);
}

void RunModalFrame() {
  const SceneObject* root = modal.Get();
  Run({FrameStep::Pointer});
  Lifecycle::RunFirstFrames(root);
  Lifecycle::RunFrames(root);
  Lifecycle::RunLateFrames(root);
  Run({FrameStep::Layout, FrameStep::Audio, FrameStep::Draw});
}

}  // namespace

FrameTask::FrameTask(FrameStep step, void (*task)()) { Tasks().Add(step, task); }

void Application::RunFrame(float realSeconds) {
  Time::BeginFrame(realSeconds, IsModal());
  InputFeed::BeginFrame(IsModal());
  if (IsModal()) {
    // Counted from the real length of the frame, as the clocks in `Time` stand still.
    modalSeconds += realSeconds;
    RunModalFrame();
    return Lifecycle::EndFrame();
  }

  Run({FrameStep::Loading, FrameStep::Pointer});
  Lifecycle::RunFirstFrames(nullptr);
  // A frame counts as 0.1 seconds at most, so at a scale of 1 this runs about five times at worst.
  while (Time::TakeFixedStep()) {
    Lifecycle::RunFixedSteps();
    Run({FrameStep::Physics});
    Routines::Run(Wait::Moment::FixedStep);
  }
  Lifecycle::RunFrames(nullptr);
  Routines::Run(Wait::Moment::Frame);
  Run({FrameStep::Tweens});
  // For components that the frame hooks, routines or tweens have just added, before their first
  // late frame.
  Lifecycle::RunFirstFrames(nullptr);
  Run({FrameStep::Navigation, FrameStep::Animation, FrameStep::Ragdolls});
  Lifecycle::RunLateFrames(nullptr);
  Lifecycle::RunFirstFrames(nullptr);  // Nothing is drawn before it has set itself up.
  Run({FrameStep::CameraRig, FrameStep::Effects, FrameStep::Layout, FrameStep::Overlay, FrameStep::Audio,
       FrameStep::Draw});
  Routines::Run(Wait::Moment::EndOfFrame);
  Lifecycle::EndFrame();
}

void Application::SetPaused(bool value) {
  if (std::exchange(paused, value) != value) Lifecycle::SendPause(value);
}

bool Application::IsPaused() { return paused; }
void Application::Quit() { quitting = true; }
bool Application::IsQuitting() { return quitting; }

void Application::ReturnFreedMemory() { malloc_trim(0); }

void Application::Shutdown() {
  quitting = true;
  // Comes first, so that the hooks still find every object in place.
  Lifecycle::SendQuit();
  Lifecycle::ObjectList roots;
  // The list shares ownership of the roots, so that none is freed while others are being
  // destroyed.
  for (const Ref<SceneObject>& root : Scenes::Roots()) roots.push_back(SharedFrom(*root));
  Lifecycle::DestroyNow(roots);
  Lifecycle::EndFrame();
}

int Application::FrameRateLimit() { return frameRateLimit; }
void Application::SetFrameRateLimit(int framesPerSecond) { frameRateLimit = framesPerSecond; }

void Application::SetModal(Ref<SceneObject> root) {
  modal = std::move(root);
  modalSeconds = 0;
}

// Turns false by itself when the object dies, so nobody has to clear it.
bool Application::IsModal() { return static_cast<bool>(modal); }
float Application::ModalSeconds() { return modalSeconds; }

}  // namespace engine
