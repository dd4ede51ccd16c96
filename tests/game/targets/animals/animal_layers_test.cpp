#include <gtest/gtest.h>

#include "engine/physics/simulation.h"
#include "engine/scene/layers.h"

namespace {

// The layer matrix lets animals' zones and feet pass by most colliders, so that the contact reporter does not follow
// pairs that nobody acts on; these are the pairs that somebody does act on.
TEST(AnimalLayers, MeetEverythingThatTheirHandlersActOn) {
  const struct {
    const char *one, *other;
  } cases[] = {
      // A foot wades into water and steps back onto the ground; a fallen body lands on either.
      {"Feet", "Ground"},
      {"Feet", "Pond"},
      {"Default", "Ground"},
      {"Default", "Pond"},
      // A carcass's scent alerts the animals whose zones come into it, their own scents included.
      {"Carcass", "Default"},
      {"Carcass", "JinJie"},
      {"Carcass", "JvJiao"},
      {"Carcass", "Carcass"},
      // A grenade arrow goes off in any zone of a target.
      {"Arrow", "Default"},
      {"Arrow", "JinJie"},
      {"Arrow", "JvJiao"},
      {"Arrow", "Carcass"},
  };
  const engine::Simulation& simulation = engine::Simulation::Get();
  for (const auto& c : cases) {
    EXPECT_TRUE(simulation.LayersMeet(engine::LayerNamed(c.one), engine::LayerNamed(c.other)))
        << c.one << " " << c.other;
  }
}

}  // namespace
