/*
 * Builds a machine from a content document and answers questions about its states, parameters and
 * clips. A document with a `base` borrows that machine's graphs and copies its clip list; any
 * other reads clips, first graph and layers in that order. Graphs refer to clips by their index in
 * the list, so the list's order ties the two together. The `Require` methods build on the
 * single-name queries and throw at the first name that is missing.
 */
#include "engine/animation/state_machine.h"

#include <fmt/format.h>

#include "engine/animation/state_graph.h"
#include "engine/asset/resources.h"

namespace engine {
namespace {

const ResourceKind kRegistered = ResourceKind::Of<StateMachine>();

// Only the truth of what `has` returns is tested, so `FindClip`, which returns an asset, serves as
// well as the methods that return a bool.
template <class Has>
void RequireAll(const StateMachine& machine, std::string_view what, std::initializer_list<std::string_view> names,
                Has has) {
  for (const std::string_view name : names) {
    if (!(machine.*has)(name))
      throw ContentError(fmt::format("the machine '{}' has no {} '{}'", machine.path, what, name));
  }
}

}  // namespace

std::shared_ptr<StateMachine> StateMachine::Read(const Data& document) {
  auto machine = std::make_shared<StateMachine>();
  if (document["base"]) {
    machine->ReadOverrides(document);
  } else {
    // The clips come first because the graphs add to this same list, and the layers come last
    // because they need the finished first graph for its parameters.
    ReadInto(machine->clips, document["clips"]);
    machine->graph = std::make_shared<StateGraph>(StateGraph::Read(document, machine->clips));
    for (const Data& layer : document["layers"].Entries()) {
      machine->layers.push_back(
          std::make_shared<StateGraph>(StateGraph::Read(layer, machine->clips, machine->graph.get())));
    }
  }
  return machine;
}

void StateMachine::ReadOverrides(const Data& document) {
  document.AllowKeys({"base", "clips"});
  ReadInto(base, document["base"]);
  graph = base->graph;
  layers = base->layers;
  clips = base->clips;
  for (const ClipSet::Entry& replacement : engine::Read<ClipSet>(document["clips"]).entries) {
    // Writing over the entry in place keeps the slot numbers of the shared graphs valid; erasing
    // and appending would shift the clips behind it.
    const auto replaced = std::ranges::find(clips.entries, replacement.name, &ClipSet::Entry::name);
    if (replaced == clips.entries.end())
      document["clips"].Fail(fmt::format("the base has no clip '{}'", replacement.name));
    *replaced = replacement;
  }
}

std::vector<Asset<Clip>> StateMachine::Clips() const {
  std::vector<Asset<Clip>> distinct;
  for (const ClipSet::Entry& entry : clips.entries) {
    if (std::ranges::find(distinct, entry.clip) == distinct.end()) distinct.push_back(entry.clip);
  }
  return distinct;
}

// Compares the name that the clip itself carries, not that of its entry, which is what override
// sets go by.
Asset<Clip> StateMachine::FindClip(std::string_view clipName) const {
  for (const ClipSet::Entry& entry : clips.entries) {
    if (entry.clip->name == clipName) return entry.clip;
  }
  return nullptr;
}

bool StateMachine::HasState(std::string_view state) const { return graph->FindState(state) != StateGraph::kNone; }

bool StateMachine::HasParameter(std::string_view parameter) const {
  return graph->FindParameter(parameter) != StateGraph::kNone;
}

void StateMachine::RequireStates(std::initializer_list<std::string_view> names) const {
  RequireAll(*this, "state", names, &StateMachine::HasState);
}

void StateMachine::RequireParameters(std::initializer_list<std::string_view> names) const {
  RequireAll(*this, "parameter", names, &StateMachine::HasParameter);
}

void StateMachine::RequireClips(std::initializer_list<std::string_view> names) const {
  RequireAll(*this, "clip", names, &StateMachine::FindClip);
}

void StateMachine::VerifyOn(SceneObject& root) const {
  for (const Asset<Clip>& clip : Clips()) clip->VerifyOn(root);
}

}  // namespace engine
