#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

// How a frame's cost grows with the objects in play: ten times as many active ones should cost about ten times as
// much, and inactive ones nothing.
//   build/bench_scaling --benchmark_filter=Frame

namespace {

using namespace engine;

struct Ear : Component, ContactHandler {
  void OnTriggerEnter(Collider&) override { ++heard; }
  int heard = 0;
};

/// Walkers in pairs on a grid, each a moving trigger with its own body and an ear, and touching its partner alone.
class Field {
 public:
  Field(int active, int inactive) {
    for (int i = 0; i < active + inactive; ++i) {
      const auto walker = SpawnFromText(
          fmt::format("{{name: Walker, at: [{}, 0, {}], RigidBody: {{kinematic: true}}, "
                      "SphereCollider: {{radius: 0.8, trigger: true}}, /Foot: {{at: [0, -1, 0], BoxCollider: {{}}}}}}",
                      (i / 2 % 20) * 5 + (i % 2) * 1.2f, (i / 40) * 5));
      walker->Add<Ear>();
      if (i >= active) walker->SetActive(false);
      (i < active ? walkers : resting).push_back(walker);
    }
  }
  ~Field() {
    for (const auto& walker : walkers) walker->DestroyNow();
    for (const auto& walker : resting) walker->DestroyNow();
    Application::RunFrame(kFrame);
  }

  void Step() {
    phase += kFrame;
    for (size_t i = 0; i < walkers.size(); ++i) walkers[i]->Translate({std::sin(phase + i) * 0.02f, 0, 0});
    Application::RunFrame(kFrame);
  }

 private:
  static constexpr float kFrame = 1.0f / 60;
  std::vector<Ref<SceneObject>> walkers, resting;
  float phase = 0;
};

void Frame(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 10; ++i) field.Step();
  for (auto _ : state) field.Step();
}
BENCHMARK(Frame)
    ->ArgNames({"active", "inactive"})
    ->Args({40, 0})
    ->Args({400, 0})
    ->Args({40, 3600})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
