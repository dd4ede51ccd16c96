/*
 * Random draws are checked for their bounds and for repeating from a seed.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::set<int> Outcomes(int bottom, int top) {
  std::set<int> seen;
  // So many draws over two or three values make it very unlikely that one is missed.
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(bottom, top));
  return seen;
}

TEST(Random, IntegerRangesExcludeTheirTop) {
  Random::Seed(1);
  EXPECT_EQ(Outcomes(-1, 2), (std::set{-1, 0, 1}));
  EXPECT_EQ(Outcomes(4, 4), std::set{4});
  // With the bounds reversed the range runs down from 3 and still leaves out its second bound, 1.
  EXPECT_EQ(Outcomes(3, 1), (std::set{2, 3}));
}

TEST(Random, ASeedRepeatsValuesAndFreshSeeds) {
  const auto draw = [](int seed) {
    Random::Seed(seed);
    // Braces evaluate from left to right, so both runs draw in the same order.
    return std::tuple{Random::Value(), Random::FreshSeed(), Random::InsideSphere()};
  };
  EXPECT_TRUE(draw(7) == draw(7));
  EXPECT_FALSE(draw(7) == draw(8));
}

}  // namespace
}  // namespace engine
