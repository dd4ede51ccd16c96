#pragma once

#include "engine/animation/clip.h"

namespace engine {

struct StateGraph;

/// States, transitions and parameters for an `Animator`; content/README.md gives the form.
/// An override set is a machine too: it shares the states of its `base` and replaces some of the clips.
/// Beside its first graph of states a machine may have layers: graphs of their own that run at the same time, share
/// the parameters, and override the first for whatever their clips move. Layer 0 is the first graph.
class StateMachine : public Resource {
 public:
  static constexpr std::string_view kKind = "machine";
  static std::shared_ptr<StateMachine> Read(const Data& document);

  /// Empty unless this is an override set.
  const Asset<StateMachine>& Base() const { return base; }
  /// The clips that it plays, replacements included, each once.
  std::vector<Asset<Clip>> Clips() const;
  /// By the clip's own name; empty when there is none.
  Asset<Clip> FindClip(std::string_view clipName) const;
  bool HasState(std::string_view state) const;
  bool HasParameter(std::string_view parameter) const;

  /// For the `Verify` of a component that will use these: they throw `ContentError` on what is missing.
  void RequireStates(std::initializer_list<std::string_view> names) const;
  void RequireParameters(std::initializer_list<std::string_view> names) const;
  void RequireClips(std::initializer_list<std::string_view> names) const;
  /// Checks that every clip fits the hierarchy under `root`.
  void VerifyOn(SceneObject& root) const;

  const StateGraph& Graph(int layer = 0) const { return layer == 0 ? *graph : *layers[layer - 1]; }
  int LayerCount() const { return 1 + static_cast<int>(layers.size()); }
  /// The clip that fills one of the graph's places.
  const Clip& ClipAt(int slot) const { return *clips.entries[slot].clip; }

 private:
  void ReadOverrides(const Data& document);

  Asset<StateMachine> base;
  std::shared_ptr<const StateGraph> graph;
  /// From the second on.
  std::vector<std::shared_ptr<const StateGraph>> layers;
  ClipSet clips;
};

}  // namespace engine
