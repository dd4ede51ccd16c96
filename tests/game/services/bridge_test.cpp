/*
 * Checks both directions of the bridge to the Android SDK: callbacks that come in from other
 * threads, and calls that go out with converted arguments. Incoming events are queued and handed
 * over on the main thread as frames run, except the media source, which is passed on at once.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/services/bridge/app_proxy.h"
#include "game/services/bridge/event_agent.h"
#include "game/services/bridge/tessro_proxy.h"
#include "tests/support/frames.h"
#include "tests/support/sdk_calls.h"

namespace com::tessro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Bridge, CallbacksFromOtherThreadsArriveOnTheMainOneInOrderOneAFrame) {
  constexpr int kEach = 50;
  TessroProxy::Init();
  // A second Init must not create a second Daemon, which would hand over two events a frame.
  TessroProxy::Init();
  EXPECT_EQ(engine::Scenes::FindAll<Daemon>().size(), 1u);

  // Order is promised for each sender by itself; the two threads may interleave in any way.
  std::map<std::string, int> nextOfSender;
  int heard = 0;
  EventAgent::onRewardedAdEarnedReward.Add(
      nullptr, [&, mainThread = std::this_thread::get_id()](auto sender, auto, auto, int number) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(number, nextOfSender[sender]++);
        ++heard;
      });
  const auto send = [](std::string sender) {
    for (int i = 0; i < kEach; ++i) android::AppProxy().Call("triggerRewardedAdEarnedReward", {sender, "", "", i});
  };
  {
    // Both threads are joined at the end of this block, so all 100 calls are queued before the
    // first frame runs.
    const std::jthread first(send, "first"), second(send, "second");
  }
  // The count is compared before each frame runs: 0 at the start, then exactly one more each time,
  // up to 100.
  for (int frame = 0; frame <= 2 * kEach; ++frame, RunFrames()) EXPECT_EQ(heard, frame);
}

TEST(Bridge, TheMediaSourceIsReportedAtOnce) {
  std::string creative;
  EventAgent::onMediaSourceTracked.Add([&](auto, auto, auto, auto, auto, auto, auto name) { creative = name; });
  android::AppProxy().Call("triggerMediaSourceTracked", {"1", "2", "3", "4", "5", "6", "7"});
  // No frame has run since the call, so the listener was called directly.
  EXPECT_EQ(creative, "7");
}

TEST(Bridge, ArgumentsAreConvertedOnTheirWay) {
  SdkCalls sdk;
  TessroProxy::ShowMediumRectangleWithAnchors(1, 2, 3, 4);
  // This call leaves no entry in the log, as the expected list shows.
  TessroProxy::invoker().SetNonRewardedAdsDisabled();
  TessroProxy::LogEvent("e", TypedMap{{"i", 1}, {"f", 0.5f}, {"b", true}, {"s", "x"}});
  EXPECT_THAT(sdk.Take(), ElementsAre("showMediumRectangleWithAnchors(1, 2, 3, 4)",
                                      "logEventWithTypes(e, {i=1, f=0.5, b=True, s=x}, "
                                      "{i=Int32, f=Single, b=Boolean, s=String})"));
}

TEST(Bridge, EightFingersHeldForFiveSecondsOpenTheDebugView) {
  TessroProxy::Init();
  SdkCalls sdk;
  for (int finger = 0; finger < 8; ++finger) engine::InputFeed::FingerDown(finger, {});
  RunSeconds(4);
  // A ninth finger breaks the hold, because exactly eight are needed. Once it lifts the count
  // starts again: 4 seconds are too few, 2 more pass the limit.
  engine::InputFeed::FingerDown(8, {});
  RunSeconds(2);
  engine::InputFeed::FingerUp(8, {});
  RunSeconds(4);
  EXPECT_THAT(sdk.Take(), IsEmpty());
  RunSeconds(2);
  EXPECT_THAT(sdk.Take(), ElementsAre("debugAds()"));
}

}  // namespace
}  // namespace com::tessro
