/*
 * Steps a state machine through one run per layer and writes the mixed result to the object's
 * hierarchy. Runs are made by the first call that needs one and dropped when the machine changes
 * or the object is deactivated, so queries about the playing state go through Run or LayerRun
 * first. Advance holds its own references to the runs while AdvanceRuns moves the object, poses
 * it, sends clip events and takes transitions, in that order. Events can replace the machine
 * halfway, which is why posing and sending first ask whether the first run is abandoned.
 */
#include "engine/animation/animator.h"

#include "engine/animation/machine_run.h"
#include "engine/animation/pose.h"
#include "engine/base/log.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "engine/scene/running_list.h"

namespace engine {

ENGINE_REGISTER(Animator);

namespace {

using Animators = RunningList<Animator>;

const ComponentShorthand kShorthand("animator", "Animator", "machine");

const FrameTask kAdvance(FrameStep::Animation, [] {
  Animators::ForEach(
      [](Animator& animator) { animator.Advance(animator.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
});

// The offset is in the object's own space: at scale 2, an offset of 1 along z moves the object 2
// along its own z axis. It is applied before the turn, so it follows the rotation held when the
// step began.
void Carry(SceneObject& object, const RootMotion& motion) {
  if (motion.offset != Vec3()) {
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (motion.offset * object.LocalScale()));
  }
  if (motion.degrees != 0) object.Rotate({0, motion.degrees, 0});
}

}  // namespace

// Defined here because the header only declares Pose, and a unique_ptr needs the whole type to
// destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() { Animators::Add(this); }

void Animator::OnDisable() {
  Animators::Remove(this);
  // When only the component is disabled, the object is still active and the runs stay, to go on
  // from where they stood.
  if (!keepState && !Object().IsActiveInScene()) DropRun();
}

void Animator::DropRun() {
  // The members are emptied before Abandon is called, so nothing that Abandon leads to can find
  // the old runs here or change the vector under the loop.
  for (const auto& layer : std::exchange(layerRuns, {})) layer->Abandon();
  if (run) std::exchange(run, nullptr)->Abandon();
}

MachineRun* Animator::Run() const {
  if (run || !machine) return run.get();
  // Const queries such as CurrentState may be the first to need a run, hence the cast and the
  // mutable members.
  Animator& self = const_cast<Animator&>(*this);
  run = std::make_shared<MachineRun>(self, machine);
  // The first run must exist by now, since the others are given its parameters. Layer 2 ends up at
  // index 1 of layerRuns.
  for (int layer = 1; layer < machine->LayerCount(); ++layer) {
    layerRuns.push_back(std::make_shared<MachineRun>(self, machine, layer, run->parameters));
  }
  return run.get();
}

MachineRun* Animator::LayerRun(int layer) const {
  if (!Run()) return nullptr;
  if (layer == 0) return run.get();
  if (layer > 0 && layer <= static_cast<int>(layerRuns.size())) return layerRuns[layer - 1].get();
  LogError("{} has no layer {}", Describe(), layer);
  return nullptr;
}

int Animator::LayerCount() const { return machine ? machine->LayerCount() : 1; }

void Animator::SetMachine(Asset<StateMachine> value) {
  DropRun();
  machine = std::move(value);
  // Makes the next ApplyPose bind the new machine's clips.
  clipsBound = false;
}

// Asks the machine itself, so testing for an optional name neither logs an error nor makes a run.
bool Animator::HasParameter(std::string_view name) const { return machine && machine->HasParameter(name); }
bool Animator::HasState(std::string_view name) const { return machine && machine->HasState(name); }

float* Animator::Parameter(std::string_view name) const {
  if (!machine) return nullptr;
  const int index = machine->Graph().FindParameter(name);
  // Points into the first run, so it is good only until DropRun and must not be kept.
  if (index != StateGraph::kNone) return &Run()->parameters[index];
  LogError("{} has no parameter '{}'", Describe(), name);
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* parameter = Parameter(name)) *parameter = value;
}

float Animator::GetFloat(std::string_view name) const {
  const float* parameter = Parameter(name);
  return parameter ? *parameter : 0;
}

// Ints and bools are stored as floats, so whole numbers are exact only up to 16777216. GetInt cuts
// towards zero: 2.7 reads as 2.
void Animator::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
int Animator::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

StateInfo Animator::CurrentState() const { return Run() ? run->Current() : StateInfo(); }
StateInfo Animator::CurrentState(int layer) const {
  const MachineRun* running = LayerRun(layer);
  return running ? running->Current() : StateInfo();
}

StateInfo Animator::NextState() const { return Run() ? run->Next() : StateInfo(); }
bool Animator::IsIn(std::string_view state) const { return CurrentState().Is(state); }
bool Animator::IsInTransition() const { return Run() && run->IsFading(); }
bool Animator::IsInTransition(std::string_view name) const { return Run() && run->IsInTransition(name); }

void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0, normalizedTime); }

void Animator::CrossFade(std::string_view state, float seconds, std::optional<float> normalizedTime) {
  if (!Run()) return;
  const int index = machine->Graph().FindState(state);
  if (index == StateGraph::kNone) return LogError("{} has no state '{}'", Describe(), state);
  // Without a start time, repeating the same call every frame enters the state once. Passing 0 is
  // different: it enters the state again each time, which is how Play restarts it.
  if (normalizedTime || index != run->ActiveState()) run->Enter(index, seconds, normalizedTime.value_or(0));
}

void Animator::PlayInLayer(int layer, std::string_view state, float normalizedTime) {
  MachineRun* running = LayerRun(layer);
  if (!running) return;
  const int index = machine->Graph(layer).FindState(state);
  if (index == StateGraph::kNone) return LogError("{} has no state '{}' in layer {}", Describe(), state, layer);
  running->Enter(index, 0, normalizedTime);
}

void Animator::ApplyPose(std::span<const std::shared_ptr<MachineRun>> posed) {
  // The clips below come from the current machine, which is no longer the one these runs belong to
  // once they are abandoned, and may be null.
  if (posed.front()->IsAbandoned()) return;
  if (!pose) pose = std::make_unique<Pose>(Object());
  // All at once, so that every rest value is read before anything has moved.
  if (!std::exchange(clipsBound, true)) {
    for (const Asset<Clip>& clip : machine->Clips()) pose->Bind(*clip);
  }
  posed.front()->MixInto(*pose);
  for (size_t layer = 1; layer < posed.size(); ++layer) {
    pose->BeginLayer();
    posed[layer]->MixInto(*pose);
    pose->EndLayer();
  }
  pose->Write(Pose::Others::Rest);
}

void Animator::Advance(float seconds) {
  // An event or behaviour that calls Advance during a step gets no nested step.
  if (advancing || !Run()) return;
  advancing = true;
  // The copies keep the runs alive when a behaviour or event replaces the machine.
  if (layerRuns.empty()) {
    // With a single layer, a span over one local pointer saves building a vector each frame.
    const std::shared_ptr<MachineRun> only = run;
    Guarded(this, [&] { AdvanceRuns({&only, 1}, seconds * speed); });
  } else {
    Runs running{run};
    running.insert(running.end(), layerRuns.begin(), layerRuns.end());
    Guarded(this, [&] { AdvanceRuns(running, seconds * speed); });
  }
  advancing = false;
}

// Only the first layer moves the object by its clips' motion.
void Animator::AdvanceRuns(std::span<const std::shared_ptr<MachineRun>> running, float seconds) {
  for (const auto& layer : running) {
    // A state entered by Play since the last frame is announced before the mark, so that
    // EnteredSinceMark tells only of entries made during this step.
    layer->Announce();
    layer->MarkSerial();
  }
  MachineRun::Progress progress = running.front()->Step(seconds);
  if (rootMotion) Carry(Object(), progress.motion);
  for (const auto& layer : running.subspan(1)) {
    const std::vector<ClipEvent> events = layer->Step(seconds).events;
    progress.events.insert(progress.events.end(), events.begin(), events.end());
  }
  ApplyPose(running);
  // Sent after moving and posing, so receivers find the object as this frame shows it. Events come
  // layer by layer, not merged by time.
  if (!running.front()->IsAbandoned()) SendEvents(progress.events, Object());
  bool entered = false;
  for (const auto& layer : running) {
    layer->UpdateBehaviours();
    // A layer that an event or behaviour has just sent to another state takes no transition on
    // top, which keeps it to one change a frame.
    if (!layer->EnteredSinceMark()) layer->TakeTransition();
    layer->Announce();
    entered = entered || layer->EnteredSinceMark();
  }
  // Poses again so that a state entered in this step shows now and not a frame late.
  if (entered) ApplyPose(running);
}

void Animator::RequireStates(std::initializer_list<std::string_view> names) const { machine->RequireStates(names); }
void Animator::RequireParameters(std::initializer_list<std::string_view> names) const {
  machine->RequireParameters(names);
}

void Animator::Verify() {
  if (machine) machine->VerifyOn(Object());
}

}  // namespace engine
