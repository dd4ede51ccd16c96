#pragma once

#include <optional>
#include <span>

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

/// Whether `name` is the whole of a dotted path or its last steps.
bool PathEndsIn(std::string_view path, std::string_view name);

/// The part of a state machine that its override sets share. Nodes and parameters are known by index.
struct StateGraph {
  static constexpr int kNone = -1;
  static constexpr int kRoot = 0;

  struct Parameter {
    std::string name;
    float initial = 0;
    bool isTrigger = false;
  };

  struct Condition {
    int parameter;
    bool (*holds)(float value, float operand);
    float operand;
    /// Whether it is the last of its clause.
    bool endsClause = true;
  };
  /// Conditions that must all hold.
  using Clause = std::span<const Condition>;

  struct Transition {
    int target = kNone;
    /// Clause after clause, of which one must hold; without any, it always holds. They lie in one list, so that looking
    /// at a transition that is not taken follows one pointer.
    std::vector<Condition> conditions;
    std::optional<float> exit, back;
    float fade = 0;
    float offset = 0;
    bool self = false;
    std::string name;
  };

  struct BlendPoint {
    Vec2 place;
    int slot;
  };

  struct Behaviour {
    StateBehaviourType::Maker make;
    Data fields;
  };

  /// A state, or a machine of further nodes.
  struct Node {
    bool IsMachine() const { return start != kNone; }

    std::string name, path;
    int parent = kNone;
    int start = kNone;
    std::vector<Transition> transitions, entries;
    std::vector<Behaviour> behaviours;
    /// None for an empty state, one for a plain clip.
    std::vector<BlendPoint> points;
    std::vector<int> blendParameters;
    float speed = 1;
    int speedParameter = kNone;
    bool reverse = false;
  };

  /// Adds to `clips` those that the states bring along. A layer is read with the machine's first graph as `base`, whose
  /// parameters it shares.
  static StateGraph Read(const Data& document, ClipSet& clips, const StateGraph* base = nullptr);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  /// True for the node itself too.
  bool IsWithin(int node, int machine) const;

  std::vector<Parameter> parameters;
  std::vector<Node> nodes;
};

}  // namespace engine
