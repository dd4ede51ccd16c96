/*
 * A map that iterates in insertion order is edited after a reference and a copy were taken, to
 * show that neither is disturbed.
 */
#include "engine/base/ordered_map.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsOrderAndReferencesAndCopiesAreTheirOwn) {
  OrderedMap<int, int> map = {{9, 90}, {1, 10}, {5, 50}};
  int& five = map[5];
  OrderedMap<int, int> copy = map;
  map.erase(9);
  // A key that was erased and is added again goes to the end, not back to its old place.
  map[9] = 91;
  five = 51;
  copy.at(1) = 11;
  EXPECT_THAT(map, ElementsAre(Pair(1, 10), Pair(5, 51), Pair(9, 91)));
  EXPECT_THAT(copy, ElementsAre(Pair(9, 90), Pair(1, 11), Pair(5, 50)));
}

}  // namespace
}  // namespace engine
