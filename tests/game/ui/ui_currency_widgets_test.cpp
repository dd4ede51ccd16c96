/*
 * Checks the widgets that show currency: a counter that runs up to a new balance, and a burst of
 * icons that flies to a target and then calls back. Both are spawned from text in a booted game
 * and followed by running game time.
 */
#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/widget/text.h"
#include "game/ui/animation/ui_currency_text_change.h"
#include "game/ui/animation/ui_fly_currency.h"
#include "tests/support/playthrough.h"

namespace {

class CurrencyWidgets : public Playthrough {
 protected:
  void SetUp() override { game.Boot(); }
};

TEST_F(CurrencyWidgets, ACounterCountsUpToItsNewBalance) {
  const auto counter = engine::SpawnFromText(R"(
    {layer: UI, Canvas: {}, /Counter: {UICurrencyTextChange: {currency: Label, isChangeScale: true}, /Label: {Text: {}}}})")
                           ->Find("Counter")
                           ->Get<UICurrencyTextChange>();
  const auto label = counter->Object().Find("Label")->Get<engine::Text>();
  counter->RefreshCurrency(1500000);
  EXPECT_EQ(label->text, "1500K") << "large amounts are scaled";
  counter->RefreshCurrency(100);
  counter->RefreshCurrencyWithAnim(300);
  // The count from 100 to 300 is under way at 0.25 seconds and has to be over by 0.65.
  game.RunSeconds(0.25f);
  const int halfway = std::stoi(label->text);
  EXPECT_GT(halfway, 100);
  EXPECT_LT(halfway, 300);
  game.RunSeconds(0.4f);
  EXPECT_EQ(label->text, "300");
}

TEST_F(CurrencyWidgets, ABurstFliesToItsCounterAndCallsBackOnce) {
  // minNum and maxNum are both 3, so the burst has a fixed size. The three times add up to 0.55
  // seconds, well within the 1.5 waited below.
  const auto root = engine::SpawnFromText(R"(
    {layer: UI, Canvas: {}, /Fly: {UIFlyCurrency: {flyIcon: Icon, minNum: 3, maxNum: 3, boomRange: 40, timeToBoom: 0.2,
      timeToWait: 0.05, timeToFly: 0.3}, /Icon: {Image: {}}}, /Target: {rect: {at: [200, 300], size: 10}}})");
  const auto fly = root->Find("Fly")->Get<UIFlyCurrency>();
  int landed = 0;
  fly->FlyCurrency(root->Find("Target")->Position(), {fly, [&] { ++landed; }});
  // Ignored, since the first burst is still flying: there are 3 icons, not 6, and its callback
  // never runs.
  fly->FlyCurrency(root->Find("Target")->Position(), {fly, [&] { ++landed; }});
  EXPECT_TRUE(fly->isPlaying());
  EXPECT_EQ(root->Find("Fly/parentOfCurrency")->ChildCount(), 3);
  game.RunSeconds(1.5f);
  EXPECT_FALSE(fly->isPlaying());
  EXPECT_EQ(landed, 1) << "a second burst while one flies is ignored";

  fly->FlyCurrency(root->Find("Target")->Position(), {fly, [&] { ++landed; }});
  // Stopping removes the icons' parent as well and drops the callback, so landed keeps the 1 from
  // the first burst.
  fly->StopCor();
  game.RunSeconds(1.5f);
  EXPECT_EQ(landed, 1) << "a stopped burst calls nothing back";
  EXPECT_FALSE(root->Find("Fly/parentOfCurrency"));
}

}  // namespace
