/*
 * Reads a state machine from a document into a StateGraph, a flat list of nodes in which parents,
 * targets and parameters are referred to by index. GraphReader goes over the nodes twice: AddNode
 * first gives each one its index and path, then ReadNode fills in behaviours, clips, entrances and
 * transitions. Clips that states bring are appended to the caller's ClipSet, and the states keep
 * indices into it. A graph with a base copies the base's parameters. The searches at the end find
 * states by the tail of their path and climb the parent links.
 */
#include "engine/animation/state_graph.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/format.h"

namespace engine {
namespace {

using Node = StateGraph::Node;
using Transition = StateGraph::Transition;
constexpr int kNone = StateGraph::kNone;

// Makes a plain function of a comparison object, so that a condition can hold it as a simple
// pointer.
template <class Comparison>
bool Compare(float value, float operand) {
  return Comparison()(value, operand);
}

// The order matters, because `ReadCondition` takes the first symbol that splits the text: were "<"
// tried before "<=", "speed <= 3" would leave "= 3", which is no number.
constexpr std::pair<std::string_view, bool (*)(float, float)> kComparisons[] = {
    {"==", Compare<std::equal_to<>>},      {"!=", Compare<std::not_equal_to<>>}, {"<=", Compare<std::less_equal<>>},
    {">=", Compare<std::greater_equal<>>}, {"<", Compare<std::less<>>},          {">", Compare<std::greater<>>},
};

// Accepts a type or an initial value: `1.5` starts at 1.5, `true` at 1, and `int` at 0. All of
// them are kept as floats, and only a trigger is marked as different.
StateGraph::Parameter ReadParameter(const Data& data) {
  const std::string& kind = data.Text();
  if (data.IsNumber()) return {data.key, data.Float()};
  if (kind == "true" || kind == "false") return {data.key, static_cast<float>(data.Bool())};
  if (kind != "int" && kind != "float" && kind != "bool" && kind != "trigger") {
    data.Fail("a parameter is int, float, bool, trigger or its initial value");
  }
  return {data.key, 0, kind == "trigger"};
}

class GraphReader {
 public:
  GraphReader(StateGraph& graph, ClipSet& clips, const StateGraph* base) : graph(graph), clips(clips), base(base) {}

  void Read(const Data& document) {
    if (base) {
      // Copied in the same order, so a parameter's index means the same in both graphs.
      graph.parameters = base->parameters;
    } else {
      for (const Data& parameter : document["parameters"].Entries())
        graph.parameters.push_back(ReadParameter(parameter));
    }
    defaultFade = engine::Read<float>(document["fade"]);
    document.Required("states");
    // The document itself becomes the first node, the root machine.
    AddNode(document, base ? document.key : "Base Layer", kNone);
    // Only now are all the states known that a transition may lead to.
    for (size_t i = 0; i < sources.size(); ++i) ReadNode(i, *sources[i]);
  }

 private:
  // Adds a node and then, depth first, all that is in it, so a machine's first state comes right
  // after the machine. Parents are passed by index because `push_back` may move the nodes.
  void AddNode(const Data& data, const std::string& name, int parent) {
    const int index = graph.nodes.size();
    // Paths are joined by dots, as in "Base Layer.Move.Run".
    graph.nodes.push_back({name, parent == kNone ? name : graph.nodes[parent].path + "." + name, parent});
    sources.push_back(&data);
    for (const Data& state : data["states"].Entries()) AddNode(state, state.key, index);
  }

  void ReadNode(int index, const Data& written) {
    // The reference holds because no nodes are added during this second pass.
    Node& node = graph.nodes[index];
    // A copy, from which behaviours are removed so that `AllowKeys` judges only the keys left
    // over.
    Data data = written;
    for (const Data& entry : written.Entries()) {
      // A key that starts with a capital letter names a behaviour.
      if (!std::isupper(static_cast<unsigned char>(entry.key[0]))) continue;
      // What follows "#" only tells keys apart: "Steps" and "Steps#2" make two behaviours of one
      // class.
      node.behaviours.push_back({StateBehaviourType::Named(Split(entry.key, '#').front(), entry), entry});
      node.behaviours.back().make(entry);  // Shows a faulty field now, not when an animator first runs.
      std::erase_if(data.children, [&](const Data& other) { return other.key == entry.key; });
    }
    if (index == StateGraph::kRoot && base) {
      // Parameters, clips and layers may be listed only by a graph without a base.
      data.AllowKeys({"fade", "any", "states", "start", "entry"});
      node.transitions = ReadTransitions(data["any"], index);
    } else if (index == StateGraph::kRoot) {
      data.AllowKeys({"parameters", "clips", "fade", "any", "states", "start", "entry", "layers"});
      node.transitions = ReadTransitions(data["any"], index);
    } else {
      // Targets are looked up from the parent, so a state's siblings are found first.
      node.transitions = ReadTransitions(data["to"], node.parent);
      // Having "states" is what makes a node a machine; without them it is a plain state and has
      // no entrances.
      if (!data["states"]) return ReadState(node, data);
      data.AllowKeys({"to", "states", "start", "entry"});
    }
    ReadEntrances(index, data);
  }

  void ReadEntrances(int index, const Data& data) {
    Node& node = graph.nodes[index];
    if (data["states"].Entries().empty()) data.Fail("a machine needs a state");
    // By default a machine starts in its first state, which `AddNode` placed right after it. The
    // check above makes sure that there is one.
    node.start = data["start"] ? NodeNamed(data["start"].Text(), index, data["start"]) : index + 1;
    node.entries = ReadTransitions(data["entry"], index);
    // `IsWithin` counts a node as within itself, so the machine must be ruled out separately.
    const auto isInside = [&](int target) { return target != index && graph.IsWithin(target, index); };
    if (!isInside(node.start) || !std::ranges::all_of(node.entries, isInside, &Transition::target)) {
      data.Fail("a machine must start in one of its own states");
    }
  }

  void ReadState(Node& node, const Data& data) {
    data.AllowKeys({"to", "clip", "blend", "clips", "speed", "reverse"});
    ReadInto(node.reverse, data["reverse"]);
    // A number is a fixed speed; any other text names the parameter that supplies it.
    if (const Data& speed = data["speed"]; speed.IsNumber()) {
      node.speed = speed.Float();
    } else if (speed) {
      node.speedParameter = ParameterNamed(speed.Text(), speed);
    }
    if (data["blend"] || data["clips"]) return ReadBlend(node, data);
    if (data["clip"]) {
      node.points.push_back({{}, SlotOf(data["clip"], node.name)});
    } else if (const ClipSet::Entry* namesake = clips.Find(node.name); namesake && IsShared(namesake)) {
      node.points.push_back({{}, IndexOf(namesake)});
    }
  }

  void ReadBlend(Node& node, const Data& data) {
    const Data& blend = data.Required("blend");
    // A single parameter may be written without a list.
    for (const Data& name : blend.IsList() ? blend.Items() : std::vector{blend}) {
      node.blendParameters.push_back(ParameterNamed(name.Text(), name));
    }
    if (node.blendParameters.empty() || node.blendParameters.size() > 2) blend.Fail("expected one or two parameters");
    for (const Data& point : data.Required("clips").Items()) {
      if (point.Items().size() != 2) point.Fail("a blend's point is [place, clip]");
      const Data& at = point.Items()[0];
      // With one parameter the place is a number, kept as x with y at 0; with two it is a pair.
      const Vec2 place = node.blendParameters.size() == 1 ? Vec2(at.Float(), 0) : engine::Read<Vec2>(at);
      if (std::ranges::count(node.points, place, &StateGraph::BlendPoint::place)) point.Fail("this place is taken");
      node.points.push_back({place, SlotOf(point.Items()[1], node.name)});
    }
  }

  // The entry must lie in `clips.entries`, as its index is its distance from the start.
  int IndexOf(const ClipSet::Entry* entry) const { return entry - clips.entries.data(); }
  bool IsShared(const ClipSet::Entry* entry) const { return IndexOf(entry) < sharedClipCount; }

  int SlotOf(const Data& clip, const std::string& stateName) {
    // Text that names a known clip reuses it, also when an earlier state brought it.
    if (const ClipSet::Entry* named = clip.IsScalar() ? clips.Find(clip.Text()) : nullptr) return IndexOf(named);
    const std::string base = clip.IsScalar() ? Split(clip.Text(), '/').back() : stateName;
    std::string name = base;
    // An unknown "hero/run" is added as "run", or as "run#2" if "run" is taken, then "run#3" and
    // so on.
    for (int n = 2; clips.Find(name); ++n) name = fmt::format("{}#{}", base, n);
    clips.Add(name, clip);
    return IndexOf(&clips.entries.back());
  }

  std::vector<Transition> ReadTransitions(const Data& map, int scope) const {
    std::vector<Transition> transitions;
    for (const Data& entry : map.Entries()) transitions.push_back(ReadTransition(entry, scope));
    return transitions;
  }

  Transition ReadTransition(const Data& data, int scope) const {
    // The key is the target, and a "#" suffix allows several transitions to the same one, such as
    // "Run" and "Run#2".
    Transition transition{NodeNamed(Split(data.key, '#').front(), scope, data)};
    // Set before the map is read, so that a "fade" written there replaces it.
    transition.fade = defaultFade;
    // There are three forms: `Run: 0.9` gives only an exit, `Run: speed > 1` only conditions, and
    // a map spells out each setting.
    if (data.IsNumber()) {
      transition.exit = data.Float();
    } else if (data.IsScalar()) {
      transition.conditions = ReadClauses(data);
    } else {
      data.AllowKeys({"when", "exit", "back", "fade", "offset", "self", "name"});
      if (data["when"]) transition.conditions = ReadClauses(data["when"]);
      ReadInto(transition.exit, data["exit"]);
      ReadInto(transition.back, data["back"]);
      ReadInto(transition.fade, data["fade"]);
      ReadInto(transition.offset, data["offset"]);
      ReadInto(transition.self, data["self"]);
      ReadInto(transition.name, data["name"]);
    }
    return transition;
  }

  // Flattens the alternatives into one list, in which `endsClause` marks the last term of each: "a
  // and b or c" becomes a, b (end), c (end). "and" binds tighter than "or", and there are no
  // brackets.
  std::vector<StateGraph::Condition> ReadClauses(const Data& data) const {
    std::vector<StateGraph::Condition> conditions;
    for (const std::string& alternative : Split(data.Text(), " or ")) {
      for (const std::string& term : Split(alternative, " and ")) {
        conditions.push_back(ReadCondition(Trim(term), data));
        conditions.back().endsClause = false;
      }
      conditions.back().endsClause = true;
    }
    return conditions;
  }

  StateGraph::Condition ReadCondition(std::string_view text, const Data& where) const {
    for (const auto& [symbol, holds] : kComparisons) {
      const std::vector<std::string> sides = Split(text, symbol);
      // Anything but two sides means that this symbol does not divide the text, so the next is
      // tried.
      if (sides.size() != 2) continue;
      const std::optional<float> operand = ParseFloat(sides[1]);
      if (!operand) where.Fail(fmt::format("'{}' must compare with a number", text));
      return {ParameterNamed(Trim(sides[0]), where), holds, *operand};
    }
    constexpr std::string_view kNot = "not ";
    if (text.starts_with(kNot)) return {ParameterNamed(text.substr(kNot.size()), where), Compare<std::equal_to<>>, 0};
    // A bare name holds while its parameter is not 0, and with "not" before it while it is 0.
    return {ParameterNamed(text, where), Compare<std::not_equal_to<>>, 0};
  }

  int ParameterNamed(std::string_view name, const Data& where) const {
    const int index = graph.FindParameter(name);
    if (index == kNone) where.Fail(fmt::format("unknown parameter '{}'", name));
    return index;
  }

  /// A node of the machine `scope` or of one around it, or else the only one whose path ends that way.
  int NodeNamed(std::string_view name, int scope, const Data& where) const {
    // The nearest machine wins: "Run" sought from "Base Layer.Move" is tried as "Base
    // Layer.Move.Run" and then as "Base Layer.Run".
    for (; scope != kNone; scope = graph.nodes[scope].parent) {
      const auto found =
          std::ranges::find(graph.nodes, fmt::format("{}.{}", graph.nodes[scope].path, name), &Node::path);
      if (found != graph.nodes.end()) return found - graph.nodes.begin();
    }
    // Elsewhere in the graph a name such as "Air.Fall" may be the tail of any path, but it has to
    // fit exactly one node.
    const auto matches = [&](const Node& node) { return PathEndsIn(node.path, name); };
    const auto count = std::ranges::count_if(graph.nodes, matches);
    if (count != 1) where.Fail(fmt::format("there is {} state '{}'", count == 0 ? "no" : "more than one", name));
    return std::ranges::find_if(graph.nodes, matches) - graph.nodes.begin();
  }

  StateGraph& graph;
  ClipSet& clips;
  const StateGraph* base;
  /// The clips that the machine lists itself come before those that its states bring.
  const int sharedClipCount = clips.entries.size();
  // One for each node, at the same index. They point into the document, which must stay in place
  // until the reading is done.
  std::vector<const Data*> sources;
  float defaultFade = 0;
};

}  // namespace

// Matches whole parts of a path only: "Base Layer.Run" ends in "Run" but not in "un". The test for
// equal sizes comes first because there is no character before the name then.
bool PathEndsIn(std::string_view path, std::string_view name) {
  return !name.empty() && path.ends_with(name) &&
         (path.size() == name.size() || path[path.size() - name.size() - 1] == '.');
}

bool StateInfo::Is(std::string_view wanted) const { return PathEndsIn(path, wanted); }

StateGraph StateGraph::Read(const Data& document, ClipSet& clips, const StateGraph* base) {
  StateGraph graph;
  // The shared clips must be in `clips` by now, because the reader counts them when it is
  // constructed.
  GraphReader(graph, clips, base).Read(document);
  return graph;
}

// Passes over machines and takes the first match in document order, whereas `NodeNamed` fails when
// a tail fits several nodes.
int StateGraph::FindState(std::string_view name) const {
  const auto found =
      std::ranges::find_if(nodes, [&](const Node& node) { return !node.IsMachine() && PathEndsIn(node.path, name); });
  return found == nodes.end() ? kNone : found - nodes.begin();
}

int StateGraph::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found == parameters.end() ? kNone : found - parameters.begin();
}

// Climbs from the node towards the root. True for the machine itself, and false when `node` is
// `kNone`.
bool StateGraph::IsWithin(int node, int machine) const {
  while (node != kNone && node != machine) node = nodes[node].parent;
  return node != kNone;
}

}  // namespace engine
