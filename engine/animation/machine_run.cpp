/*
 * Advances one layer of a state machine through a list of visits, oldest first, where the last is
 * the active state and earlier ones are fading out. Step moves their times and gathers events and
 * root motion, and MixInto gives a pose their clips by the same kind of weights. TakeTransition
 * relies on what Step left behind: the new times and whether a fade has just ended. Entering a
 * state only adds a visit; Announce later compares serials to find the change and tells the
 * behaviours.
 */
#include "engine/animation/machine_run.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/animation/pose.h"

namespace engine {
namespace {

using Node = StateGraph::Node;
constexpr int kNone = StateGraph::kNone;
constexpr int kRoot = StateGraph::kRoot;

// A reversed state at 0.25 shows its clip at 0.75, and at 1.25 it is at -0.25, so passes may be
// negative.
float ClipPasses(const Node& state, float time) { return state.reverse ? 1 - time : time; }

}  // namespace

// Passes its own vector on, and the other constructor recognises it by address and fills it with
// initial values.
MachineRun::MachineRun(Animator& animator, Asset<StateMachine> played)
    : MachineRun(animator, std::move(played), 0, ownParameters) {}

// `graph` is declared before `machine`, so it is looked up while `played` still holds the asset.
// Swapping the members would read it after the move.
MachineRun::MachineRun(Animator& animator, Asset<StateMachine> played, int layer, std::vector<float>& shared)
    : parameters(shared), animator(animator), layer(layer), graph(&played->Graph(layer)), machine(std::move(played)) {
  if (&parameters == &ownParameters) {
    for (const StateGraph::Parameter& parameter : Graph().parameters) parameters.push_back(parameter.initial);
  }
  for (const Node& node : Graph().nodes) {
    auto& own = behaviours.emplace_back();
    for (const auto& [make, fields] : node.behaviours) own.push_back(make(fields));
    // A node comes after the machine it is in.
    facts.push_back({.heard = !own.empty() || (node.parent != kNone && facts[node.parent].heard)});
  }
  // Entry conditions may read parameters, so these must be filled by now. The first serial is 1
  // while `announced` still has 0, so the first Announce reports this state.
  Enter(StateEnteredAt(kRoot), 0, 0);
}

// A null slot has not been asked for yet. The cache is mutable so that const methods can fill it.
const Clip& MachineRun::ClipOf(const StateGraph::BlendPoint& point) const {
  if (point.slot >= static_cast<int>(clips.size())) clips.resize(point.slot + 1);
  const Clip*& clip = clips[point.slot];
  if (!clip) clip = &machine->ClipAt(point.slot);
  return *clip;
}

// Dropping all visits when there is no fade keeps a rule that VisitWeights needs: every visit but
// the first has a fade longer than 0, so it can divide by it.
void MachineRun::Enter(int state, float fadeSeconds, float normalizedTime) {
  if (fadeSeconds <= 0) visits.clear();
  visits.push_back({state, ++lastSerial, normalizedTime, normalizedTime, normalizedTime, fadeSeconds});
}

// Accepts either the transition's own name or a pair such as "Idle -> Run". For a transition of
// the root the source must be written "AnyState", and the state actually left does not match.
bool MachineRun::IsInTransition(std::string_view name) const {
  if (!IsFading()) return false;
  const Visit& next = visits.back();
  if (next.through && !name.empty() && next.through->name == name) return true;
  constexpr std::string_view kArrow = " -> ";
  const size_t arrow = name.find(kArrow);
  if (arrow == std::string_view::npos || !Next().Is(name.substr(arrow + kArrow.size()))) return false;
  const std::string_view source = name.substr(0, arrow);
  return next.fromAnyState ? source == "AnyState" : Current().Is(source);
}

// A point's share falls from 1 to 0 on the way to each other point, and the lowest share counts. Along a line that is
// plain interpolation between neighbours.
MachineRun::Shares MachineRun::BlendWeights(const Node& state) const {
  // For points at 0, 1 and 3 on a line and a parameter of 2, the point at 0 falls to -1 and is cut
  // to 0, while the other two get 0.5 each.
  Shares weights(state.points.size());
  // A plain clip has it all, as the sums below would find.
  if (weights.size() == 1) {
    weights[0] = 1;
    return weights;
  }
  Vec2 at;
  for (size_t i = 0; i < state.blendParameters.size(); ++i) at[i] = parameters[state.blendParameters[i]];
  for (size_t i = 0; i < state.points.size(); ++i) {
    const auto& point = state.points[i];
    float weight = 1;
    for (const auto& other : state.points) {
      const Vec2 way = other.place - point.place;
      if (&other != &point) weight = std::min(weight, 1 - glm::dot(at - point.place, way) / glm::dot(way, way));
    }
    weights[i] = std::max(weight, 0.0f);
  }
  // In a plane the shares need not add up to 1. With points at (0, 0), (1, 0) and (0, 1) and the
  // parameters at (0.5, 0.5), each gets 0.5, and dividing by 1.5 makes that a third.
  const float total = std::reduce(weights.begin(), weights.end());
  for (float& weight : weights) weight /= total;
  return weights;
}

// Each visit, newest first, takes its faded part of what is left, and the oldest gets the rest. If
// the newest of three is half faded and the middle one 0.4, the weights are 0.3, 0.2 and 0.5.
MachineRun::Shares MachineRun::VisitWeights() const {
  Shares weights(visits.size());
  float left = 1;
  for (size_t i = visits.size() - 1; i > 0; --i) {
    weights[i] = left * Clamp01(visits[i].fadedSeconds / visits[i].fadeSeconds);
    left -= weights[i];
  }
  weights[0] = left;
  return weights;
}

// The parameter replaces the state's own speed and does not multiply it.
float MachineRun::SpeedOf(const Node& state) const {
  return state.speedParameter == kNone ? state.speed : parameters[state.speedParameter];
}

float MachineRun::SecondsOf(const Node& state) const {
  // A plain clip's own length, as the sum below would find.
  if (state.points.size() == 1) {
    const float length = ClipOf(state.points[0]).Length();
    return length > 0 ? length : 1;
  }
  const Shares weights = BlendWeights(state);
  float seconds = 0;
  for (size_t i = 0; i < weights.size(); ++i) seconds += weights[i] * ClipOf(state.points[i]).Length();
  return seconds > 0 ? seconds : 1;
}

bool MachineRun::Loops(const Node& state) const {
  // The index comes from the address, so `state` must be an element of this graph's own nodes and
  // not a copy.
  const size_t node = &state - Graph().nodes.data();
  signed char& known = facts[node].loops;
  if (known < 0) {
    known = std::ranges::any_of(state.points, [&](const auto& point) { return Repeats(ClipOf(point).DefaultWrap()); });
  }
  return known;
}

// The length is what the state takes at its speed: 2 seconds at -0.5 are reported as 4. At speed 0
// the plain length stands, which avoids a division by zero.
StateInfo MachineRun::InfoOf(const Visit& visit) const {
  const Node& state = NodeAt(visit.state);
  const float speed = SpeedOf(state);
  return {state.name, state.path,  visit.time, SecondsOf(state) / (speed == 0 ? 1 : std::abs(speed)),
          speed,      Loops(state)};
}

MachineRun::Progress MachineRun::Step(float seconds) {
  Visit& active = visits.back();
  // A fade moves forward even when time runs backwards.
  active.fadedSeconds += std::abs(seconds);
  Progress progress;
  const Shares weights = VisitWeights();
  for (size_t i = 0; i < visits.size(); ++i) StepVisit(visits[i], seconds, weights[i], progress);
  // `announced` is a copy, so it is refreshed here for OnStateExit to report the time that was
  // really reached.
  if (announced.serial == active.serial) announced = active;
  fadeJustEnded = IsFading() && active.fadedSeconds >= active.fadeSeconds;
  // Older visits still took part in this step and go only now. `active` refers into the vector and
  // must not be used after this.
  if (fadeJustEnded) visits.erase(visits.begin(), visits.end() - 1);
  return progress;
}

void MachineRun::StepVisit(Visit& visit, float seconds, float weight, Progress& progress) const {
  const Node& state = NodeAt(visit.state);
  // In passes, not seconds: 0.1 seconds at speed 2 in a state of 0.5 seconds is 0.4 of a pass.
  const float change = seconds * SpeedOf(state) / SecondsOf(state);
  // A state that has stood at its end turns back from there at once.
  if (!Loops(state) && change != 0) visit.time = change < 0 ? std::min(visit.time, 1.0f) : std::max(visit.time, 0.0f);
  visit.previousTime = visit.time;
  visit.time += change;
  // `previousTime` is already up to date, so UpdateBehaviours sees no end crossed. `stepped` stays
  // false, which keeps an event right at the start for the first step that moves.
  if (change == 0) return;

  const bool isFirst = !std::exchange(visit.stepped, true);
  const Shares weights = BlendWeights(state);
  for (size_t i = 0; i < weights.size(); ++i) {
    const Clip& clip = ClipOf(state.points[i]);
    const ClipStride stride{clip, clip.DefaultWrap(), ClipPasses(state, visit.previousTime),
                            ClipPasses(state, visit.time), isFirst};
    // Only the heaviest clip of a blend sends events, the first among equals, or similar clips
    // would each send theirs. Root motion is summed over all of them.
    if (&weights[i] == &*std::ranges::max_element(weights)) stride.CollectEvents(progress.events);
    const RootMotion motion = stride.Motion();
    progress.motion.offset += motion.offset * (weight * weights[i]);
    progress.motion.degrees += motion.degrees * (weight * weights[i]);
  }
}

// The products of visit and point weights add up to 1 over the whole run.
void MachineRun::MixInto(Pose& pose) const {
  const Shares visitWeights = VisitWeights();
  for (size_t v = 0; v < visits.size(); ++v) {
    const Node& state = NodeAt(visits[v].state);
    const Shares weights = BlendWeights(state);
    for (size_t i = 0; i < weights.size(); ++i) {
      const Clip& clip = ClipOf(state.points[i]);
      pose.Mix(clip, SecondsInto(clip, clip.DefaultWrap(), ClipPasses(state, visits[v].time)),
               visitWeights[v] * weights[i]);
    }
  }
}

// The direction of play decides which limit counts: `exit` forwards, `back` backwards. A
// transition that has only the other one cannot be taken.
bool MachineRun::IsTimeFor(const Transition& transition) const {
  const auto& [exit, back] = std::tie(transition.exit, transition.back);
  if (!exit && !back) return true;
  const Visit& visit = visits.back();
  const Node& state = NodeAt(visit.state);
  if (SpeedOf(state) * animator.speed < 0) {
    if (!back) return false;
    return Loops(state) ? std::floor(*back - visit.time) > std::floor(*back - visit.checkedTime) : visit.time <= *back;
  }
  if (!exit) return false;
  // With an exit of 0.75, going from 1.7 to 1.8 lifts the floor from 0 to 1 and is due; from 1.8
  // to 1.9 it is not. An exit above 1 counts passes since entry and stays due once reached.
  const bool onEachPass = Loops(state) && *exit <= 1;
  return onEachPass ? std::floor(visit.time - *exit) > std::floor(visit.checkedTime - *exit) : visit.time >= *exit;
}

// Conditions lie in one flat list: those up to an `endsClause` must all hold, and one such group
// is enough. An empty span means that nothing was asked, which differs from nullopt, where no
// clause held. Nothing is spent here.
std::optional<StateGraph::Clause> MachineRun::HoldingClause(const Transition& transition) const {
  const StateGraph::Clause conditions = transition.conditions;
  if (conditions.empty()) return conditions;
  bool holds = true;
  for (size_t i = 0, first = 0; i < conditions.size(); ++i) {
    const StateGraph::Condition& condition = conditions[i];
    holds = holds && condition.holds(parameters[condition.parameter], condition.operand);
    if (!condition.endsClause) continue;
    if (holds) return conditions.subspan(first, i + 1 - first);
    holds = true;
    first = i + 1;
  }
  return std::nullopt;
}

// Layers share the parameters, so a trigger spent by one layer is gone for those that look after
// it.
void MachineRun::Consume(StateGraph::Clause clause) {
  for (const StateGraph::Condition& condition : clause) {
    if (Graph().parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0;
  }
}

bool MachineRun::Claim(const Transition& transition) {
  const std::optional<StateGraph::Clause> clause = HoldingClause(transition);
  if (clause) Consume(*clause);
  return clause.has_value();
}

// Goes down through nested machines until it reaches a plain state, taking the first entry that
// holds and otherwise the start node. It is not a mere lookup, as entries spend their triggers.
int MachineRun::StateEnteredAt(int node) {
  if (!NodeAt(node).IsMachine()) return node;
  for (const Transition& entry : NodeAt(node).entries) {
    if (Claim(entry)) return StateEnteredAt(entry.target);
  }
  return StateEnteredAt(NodeAt(node).start);
}

bool MachineRun::TryTransitionsOf(int node) {
  for (const Transition& transition : NodeAt(node).transitions) {
    // The conditions come first as they are what most often fails; only taking the transition spends its triggers.
    const std::optional<StateGraph::Clause> clause = HoldingClause(transition);
    if (!clause) continue;
    // Without this, a machine's transition whose condition stays true would enter its target again
    // and again. A plain state's own transitions are not held back.
    const bool alreadyThere =
        !transition.self && NodeAt(node).IsMachine() && Graph().IsWithin(ActiveState(), transition.target);
    if (alreadyThere || !IsTimeFor(transition)) continue;
    // Spent before the target is resolved, so an entry there that asks for the same trigger finds
    // it at 0.
    Consume(*clause);
    Enter(StateEnteredAt(transition.target), transition.fade, transition.offset);
    visits.back().through = &transition;
    visits.back().fromAnyState = node == kRoot;
    return true;
  }
  return false;
}

// The root's transitions are tried even during a fade and can interrupt it; the others wait until
// it is over.
void MachineRun::TakeTransition() {
  // A state that has just become the current one stays so for a frame, or those who wait for it would never see it.
  if (fadeJustEnded || TryTransitionsOf(kRoot) || IsFading()) return;
  // Works outward from the active state, so its own transitions come before those of the machines
  // around it.
  for (int node = ActiveState(); node != kRoot; node = NodeAt(node).parent) {
    if (TryTransitionsOf(node)) return;
  }
  // Moved only after all transitions were looked at. An exit time passed during a fade therefore
  // still counts in the first look after it.
  visits.back().checkedTime = visits.back().time;
}

template <class Hook>
void MachineRun::Tell(int node, Hook hook) {
  for (const auto& behaviour : behaviours[node]) {
    // Asked again for each behaviour, because an earlier hook may have abandoned the run.
    if (!abandoned) Guarded(&animator, [&] { hook(*behaviour); });
  }
}

// Tells the state first and then each machine around it. The info is made afresh for each
// behaviour, so a speed parameter changed by one shows in the next.
void MachineRun::TellState(const Visit& visit, void (StateBehaviour::*hook)(Animator&, const StateInfo&)) {
  for (int node = visit.state; node != kNone; node = NodeAt(node).parent) {
    Tell(node, [&](StateBehaviour& behaviour) { (behaviour.*hook)(animator, InfoOf(visit)); });
  }
}

// Goes from the inside out and stops at the first machine that also contains the new state.
void MachineRun::TellMachinesLeft(int from, int to) {
  for (int node = NodeAt(from).parent; !Graph().IsWithin(to, node); node = NodeAt(node).parent) {
    Tell(node, [&](StateBehaviour& behaviour) { behaviour.OnMachineExit(animator); });
  }
}

// Recurses up to a machine shared with the old state before telling anyone, so the outermost
// machine hears first.
void MachineRun::TellMachinesEntered(int from, int node) {
  if (node == kNone || Graph().IsWithin(from, node)) return;
  TellMachinesEntered(from, NodeAt(node).parent);
  Tell(node, [&](StateBehaviour& behaviour) { behaviour.OnMachineEnter(animator); });
}

void MachineRun::Announce() {
  // Behaviours that keep playing each other's states carry on in the next frame.
  constexpr int kMostChanges = 8;
  // Serials are compared, not states, so entering the same state again is also announced.
  for (int i = 0; i < kMostChanges && announced.serial != Serial(); ++i) {
    const Visit left = announced;
    if (left.state != kNone) TellState(left, &StateBehaviour::OnStateExit);
    // Read after the exit hooks, which may enter yet another state. The one in between is then
    // passed over and its behaviours hear nothing of it.
    announced = visits.back();
    if (left.state != kNone) TellMachinesLeft(left.state, announced.state);
    TellMachinesEntered(left.state, NodeAt(announced.state).parent);
    TellState(announced, &StateBehaviour::OnStateEnter);
  }
}

void MachineRun::UpdateBehaviours() {
  // A copy, as a hook that enters a state changes `visits`. From then on the serials differ and
  // the remaining updates are left out.
  Visit visit = visits.back();
  const auto tellAt = [&](float time) {
    visit.time = time;
    if (announced.serial == Serial()) TellState(visit, &StateBehaviour::OnStateUpdate);
  };
  const float now = visit.time;
  const bool loops = Loops(NodeAt(visit.state));
  if (!facts[visit.state].heard) return;
  // Makes sure that behaviours see each end of a pass, however long the frame. A looping state
  // going from 0.9 to 2.3 is told just under 1, 1, just under 2, 2 and then 2.3. One that does not
  // loop gets only the time just under 1 and the present one.
  for (int end = FloorToInt(visit.previousTime) + 1; end <= now && (loops || end == 1); ++end) {
    tellAt(std::nextafter(static_cast<float>(end), visit.previousTime));
    if (loops && end < now) tellAt(end);
  }
  tellAt(now);
}

}  // namespace engine
