#pragma once

#include <array>

#include "engine/animation/clip_timing.h"
#include "engine/animation/state_graph.h"
#include "engine/animation/state_machine.h"

namespace engine {

class Pose;

/// One animator's way through one layer of a state machine: the states that are blending, and behaviours. The run of
/// the first layer owns the parameters, and those of the other layers share them.
class MachineRun {
 public:
  /// What the passing of time asks of the animator.
  struct Progress {
    std::vector<ClipEvent> events;
    RootMotion motion;
  };

  MachineRun(Animator& animator, Asset<StateMachine> machine);
  /// For a further layer, with the parameters of the first layer's run, which must outlive this one.
  MachineRun(Animator& animator, Asset<StateMachine> machine, int layer, std::vector<float>& sharedParameters);

  /// Makes a state the active one; the others fade out beneath it.
  void Enter(int state, float fadeSeconds, float normalizedTime);
  int ActiveState() const { return visits.back().state; }
  /// Changes whenever a state is entered.
  int Serial() const { return visits.back().serial; }
  bool IsFading() const { return visits.size() > 1; }
  StateInfo Current() const { return InfoOf(visits[visits.size() - (IsFading() ? 2 : 1)]); }
  StateInfo Next() const { return IsFading() ? InfoOf(visits.back()) : StateInfo(); }
  bool IsInTransition(std::string_view name) const;
  /// Whether a state has been entered since the mark.
  void MarkSerial() { markedSerial = Serial(); }
  bool EnteredSinceMark() const { return Serial() != markedSerial; }

  /// The stages of a frame. `Announce` tells the behaviours of a change of state, if there was one.
  void Announce();
  Progress Step(float seconds);
  void MixInto(Pose& pose) const;
  void UpdateBehaviours();
  void TakeTransition();

  /// Silences the behaviours, for a run that is dropped in the middle of its frame.
  void Abandon() { abandoned = true; }
  bool IsAbandoned() const { return abandoned; }

  int Layer() const { return layer; }

 private:
  std::vector<float> ownParameters;

 public:
  std::vector<float>& parameters;

 private:
  using Transition = StateGraph::Transition;

  /// One stay in a state. Times are normalised.
  struct Visit {
    int state = StateGraph::kNone;
    int serial = 0;
    float time = 0, previousTime = 0;
    /// The time at which exit times were last looked at.
    float checkedTime = 0;
    float fadeSeconds = 0, fadedSeconds = 0;
    bool stepped = false;
    /// Null when code asked for the state.
    const Transition* through = nullptr;
    bool fromAnyState = false;
  };

  const StateGraph& Graph() const { return *graph; }
  const StateGraph::Node& NodeAt(int index) const { return Graph().nodes[index]; }
  /// Weights of a blend's points or of the visits, kept in place while there are few.
  class Shares {
   public:
    explicit Shares(size_t count) : count(count) {
      if (count > kFew) many.resize(count);
    }
    float* begin() { return count > kFew ? many.data() : few.data(); }
    float* end() { return begin() + count; }
    const float* begin() const { return count > kFew ? many.data() : few.data(); }
    const float* end() const { return begin() + count; }
    float& operator[](size_t index) { return begin()[index]; }
    const float& operator[](size_t index) const { return begin()[index]; }
    size_t size() const { return count; }

   private:
    static constexpr size_t kFew = 4;
    std::array<float, kFew> few{};
    std::vector<float> many;
    size_t count;
  };

  const Clip& ClipOf(const StateGraph::BlendPoint& point) const;
  Shares BlendWeights(const StateGraph::Node& state) const;
  Shares VisitWeights() const;
  float SpeedOf(const StateGraph::Node& state) const;
  float SecondsOf(const StateGraph::Node& state) const;
  bool Loops(const StateGraph::Node& state) const;
  StateInfo InfoOf(const Visit& visit) const;

  void StepVisit(Visit& visit, float seconds, float weight, Progress& progress) const;
  bool IsTimeFor(const Transition& transition) const;
  /// The first clause that holds; none when none does.
  std::optional<StateGraph::Clause> HoldingClause(const Transition& transition) const;
  /// Spends the clause's triggers.
  void Consume(StateGraph::Clause clause);
  /// Consumes the triggers of the first clause that holds.
  bool Claim(const Transition& transition);
  int StateEnteredAt(int node);
  bool TryTransitionsOf(int node);

  template <class Hook>
  void Tell(int node, Hook hook);
  void TellState(const Visit& visit, void (StateBehaviour::*hook)(Animator&, const StateInfo&));
  void TellMachinesLeft(int from, int to);
  void TellMachinesEntered(int from, int node);

  /// What is known of a node.
  struct Facts {
    /// 1 for a state that loops and 0 for one that does not, once first asked for; its clips tell.
    signed char loops = -1;
    /// Whether it or a machine that it is in has behaviours.
    bool heard = false;
  };

  // What every frame reads comes first.
  Animator& animator;
  int layer = 0;
  /// The machine's, which it keeps as long as it lives.
  const StateGraph* graph = nullptr;
  /// By slot, as they are first asked for.
  mutable std::vector<const Clip*> clips;
  /// By node.
  mutable std::vector<Facts> facts;
  /// Never empty. The last is the active one.
  std::vector<Visit> visits;
  /// The visit that the behaviours know of.
  Visit announced;
  int lastSerial = 0;
  int markedSerial = 0;
  bool fadeJustEnded = false;
  bool abandoned = false;
  /// By node.
  std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;
  Asset<StateMachine> machine;
};

}  // namespace engine
