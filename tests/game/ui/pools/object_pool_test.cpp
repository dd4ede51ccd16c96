/*
 * Checks that ObjectPool reuses effects and that DelayDisable returns its own object to the pool
 * after its delay.
 */
#include "game/ui/pools/object_pool.h"

#include <gtest/gtest.h>

#include "game/ui/effects/delay_disable.h"
#include "tests/support/frames.h"

namespace Ludra {
namespace {

engine::Ref<engine::SceneObject> PopEffect() { return ObjectPool::Ensure().Pop({PoolType::UI_Game, "Puff"}, "Puff"); }

class Pool : public testing::Test {
  void SetUp() override {
    engine::Resources::Define("{path: Puff, Particles: {burst: 3}, DelayDisable: {delay: 1, z: 5, usePool: true}}");
  }
};

TEST_F(Pool, HandsOutTheLastReturnedFirstAndSkipsTheDestroyed) {
  const std::vector effects = {PopEffect(), PopEffect(), PopEffect()};
  // They go in as 0, 1, 2, so 2 would come out first. It is destroyed, so the pool passes over it
  // and gives 1, then 0.
  for (const auto& effect : effects) ObjectPool::Instance()->Push(effect);
  effects[2]->DestroyNow();
  EXPECT_EQ(PopEffect(), effects[1]);
  EXPECT_EQ(PopEffect(), effects[0]);
  EXPECT_TRUE(effects[0]->IsActive());
}

TEST_F(Pool, AnEffectReturnsItselfAndIsNotCutShortByItsEarlierPlay) {
  const auto effect = PopEffect();
  effect->Get<DelayDisable>()->PlayEff({1, 2, 3});
  EXPECT_EQ(effect->Position(), engine::Vec3(1, 2, 5));
  RunSeconds(0.6f);
  // Replayed at 0.6 seconds, the effect must outlive the first play's end at 1.0 and leave at 1.6;
  // the checks fall at 1.2 and 1.8.
  effect->Get<DelayDisable>()->PlayEff({});
  RunSeconds(0.6f);
  EXPECT_TRUE(effect->IsActive());
  RunSeconds(0.6f);
  EXPECT_FALSE(effect->IsActive());
  EXPECT_EQ(PopEffect(), effect);
}

}  // namespace
}  // namespace Ludra
