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

void Carry(SceneObject& object, const RootMotion& motion) {
  if (motion.offset != Vec3()) {
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (motion.offset * object.LocalScale()));
  }
  if (motion.degrees != 0) object.Rotate({0, motion.degrees, 0});
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() { Animators::Add(this); }

void Animator::OnDisable() {
  Animators::Remove(this);
  if (!keepState && !Object().IsActiveInScene()) DropRun();
}

void Animator::DropRun() {
  if (run) std::exchange(run, nullptr)->Abandon();
}

MachineRun* Animator::Run() const {
  if (!run && machine) run = std::make_shared<MachineRun>(const_cast<Animator&>(*this), machine);
  return run.get();
}

void Animator::SetMachine(Asset<StateMachine> value) {
  DropRun();
  machine = std::move(value);
  clipsBound = false;
}

bool Animator::HasParameter(std::string_view name) const { return machine && machine->HasParameter(name); }
bool Animator::HasState(std::string_view name) const { return machine && machine->HasState(name); }

float* Animator::Parameter(std::string_view name) const {
  if (!machine) return nullptr;
  const int index = machine->Graph().FindParameter(name);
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

void Animator::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
int Animator::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

StateInfo Animator::CurrentState() const { return Run() ? run->Current() : StateInfo(); }
StateInfo Animator::NextState() const { return Run() ? run->Next() : StateInfo(); }
bool Animator::IsIn(std::string_view state) const { return CurrentState().Is(state); }
bool Animator::IsInTransition() const { return Run() && run->IsFading(); }
bool Animator::IsInTransition(std::string_view name) const { return Run() && run->IsInTransition(name); }

void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0, normalizedTime); }

void Animator::CrossFade(std::string_view state, float seconds, std::optional<float> normalizedTime) {
  if (!Run()) return;
  const int index = machine->Graph().FindState(state);
  if (index == StateGraph::kNone) return LogError("{} has no state '{}'", Describe(), state);
  if (normalizedTime || index != run->ActiveState()) run->Enter(index, seconds, normalizedTime.value_or(0));
}

void Animator::ApplyPose(const MachineRun& posed) {
  if (posed.IsAbandoned()) return;
  if (!pose) pose = std::make_unique<Pose>(Object());
  // All at once, so that every rest value is read before anything has moved.
  if (!std::exchange(clipsBound, true)) {
    for (const Asset<Clip>& clip : machine->Clips()) pose->Bind(*clip);
  }
  posed.MixInto(*pose);
  pose->Write(Pose::Others::Rest);
}

void Animator::Advance(float seconds) {
  if (advancing || !Run()) return;
  advancing = true;
  // The copy keeps the run alive when a behaviour or event replaces the machine.
  Guarded(this, [&, running = run] { AdvanceRun(*running, seconds * speed); });
  advancing = false;
}

void Animator::AdvanceRun(MachineRun& running, float seconds) {
  running.Announce();
  const int serial = running.Serial();
  const MachineRun::Progress progress = running.Step(seconds);
  if (rootMotion) Carry(Object(), progress.motion);
  ApplyPose(running);
  if (!running.IsAbandoned()) SendEvents(progress.events, Object());
  running.UpdateBehaviours();
  if (running.Serial() == serial) running.TakeTransition();
  running.Announce();
  if (running.Serial() != serial) ApplyPose(running);
}

void Animator::RequireStates(std::initializer_list<std::string_view> names) const { machine->RequireStates(names); }
void Animator::RequireParameters(std::initializer_list<std::string_view> names) const {
  machine->RequireParameters(names);
}

void Animator::Verify() {
  if (machine) machine->VerifyOn(Object());
}

}  // namespace engine
