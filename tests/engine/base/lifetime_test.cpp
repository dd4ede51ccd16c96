/*
 * References to tracked objects must turn empty when their target dies, and stay empty when the
 * flag behind them serves a new object. One case reuses flags in bulk, the other does so from two
 * threads at once.
 */
#include "engine/base/lifetime.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace engine {
namespace {

struct Thing : Tracked {};

TEST(Ref, StaysEmptyWhileTheFlagsOfDestroyedTargetsAreTakenAgain) {
  auto first = std::make_shared<Thing>();
  Ref<Thing> kept = first.get();
  const Ref<Thing> copy = kept;
  first.reset();
  EXPECT_FALSE(kept);
  EXPECT_FALSE(copy);

  // Enough to fill more than one block of flags, freed and taken again in turn.
  std::vector<std::shared_ptr<Thing>> many;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 5000; ++i) many.push_back(std::make_shared<Thing>());
    for (const auto& thing : many) ASSERT_TRUE(Ref<Thing>(thing.get()));
    std::vector<Ref<Thing>> refs(many.begin(), many.end());
    // Destroying the whole round at once gives its flags back, so the next round can take them
    // while older references still look on.
    many.clear();
    for (const auto& ref : refs) ASSERT_FALSE(ref);
  }
  EXPECT_FALSE(kept);
  EXPECT_FALSE(copy);

  kept = nullptr;
  const auto later = std::make_shared<Thing>();
  kept = later.get();
  EXPECT_TRUE(kept);
  // Pointing one reference at a new target must not revive a copy made from it earlier.
  EXPECT_FALSE(copy);
}

TEST(Ref, TargetsAndReferencesMayComeAndGoOnSeveralThreadsAtOnce) {
  const auto shared = std::make_shared<Thing>();
  const auto work = [&] {
    for (int i = 0; i < 20000; ++i) {
      auto own = std::make_shared<Thing>();
      const Ref<Thing> mine = own.get(), theirs = shared.get();
      const Ref<Thing> copy = mine;
      // The target dies while two references to it are alive, so its flag is released under them
      // as the other thread does the same.
      own.reset();
      if (copy || mine || !theirs) return false;
    }
    return true;
  };
  // The async policy forces real threads. The default could run the work only when get is called.
  auto first = std::async(std::launch::async, work);
  auto second = std::async(std::launch::async, work);
  EXPECT_TRUE(first.get());
  EXPECT_TRUE(second.get());
}

}  // namespace
}  // namespace engine
