/*
 * Runs queued work on a worker thread and on the main thread, then checks the order and the time
 * at which it took effect. The queue and the scheduler are singletons, so a test drives them by
 * advancing simulated frames or seconds and reads plain local variables that the callbacks write.
 * Those locals are captured by reference, so the queued work has to finish or be removed before
 * the test returns.
 */
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "engine/asset/resources.h"
#include "engine/routine/time.h"
#include "game/core/game.h"
#include "game/core/tasks/async_task.h"
#include "game/core/tasks/mono_async_task.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"

namespace {

using Qel::Util::AsyncTask;
using Qel::Util::MonoAsyncTask;
using testing::ElementsAre;

TEST(AsyncTask, RunsEveryJobInOrderEvenWhileBusyOrQuitting) {
  AsyncTask& worker = AsyncTask::Instance();
  std::promise<void> started, release;
  std::vector<int> done;
  // Holds the worker inside its first job until release is set, so that the next two jobs are
  // certainly queued while it is busy. Quit is then called from within the job, with those two
  // still waiting.
  worker.RunAsync([&] {
    started.set_value();
    release.get_future().wait();
    worker.Quit();
    done.push_back(1);
  });
  started.get_future().wait();
  // An exception ends just its own job: the worker carries on and 2 is still recorded.
  worker.RunAsync([] { throw std::runtime_error("lost"); });
  worker.RunAsync([&] { done.push_back(2); });
  release.set_value();
  // The vector has no lock. It is read after this wait, when the worker has stopped writing to it.
  worker.WaitUntilIdle();
  worker.RunAsync([&] { done.push_back(3); });
  worker.WaitUntilIdle();
  EXPECT_THAT(done, ElementsAre(1, 2, 3));
}

TEST(MonoAsyncTask, RunsActionsInLaterFramesAndTakesBackOneDelayedCopy) {
  MonoAsyncTask& queue = MonoAsyncTask::Instance();
  int soon = 0, later = 0;
  const engine::Action<> delayed{nullptr, [&] { ++later; }};
  queue.QueueOnMainThread(delayed, 0.5f);
  // The same action is queued twice and removed once, so later must end at 1, neither 0 nor 2.
  queue.QueueOnMainThread(delayed, 0.5f);
  queue.RemoveQueueOnMainThread(delayed);
  // The inner action is queued while the queue is being worked through. It must wait for a later
  // frame, so soon is still 0 after the first run.
  queue.QueueOnMainThread({nullptr, [&] { queue.QueueOnMainThread({nullptr, [&] { ++soon; }}); }});
  RunFrames();
  EXPECT_EQ(soon, 0);
  RunSeconds(0.4f);
  EXPECT_EQ(std::pair(soon, later), std::pair(1, 0));
  RunSeconds(0.2f);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(queue.Object().Name(), "_MonoAsyncTask");
}

// A turn that finds nothing due skips the lock, so each change to the queue must move the time it waits for.
TEST(MonoAsyncTask, TakesWorkOnTimeAfterEveryChangeToTheQueue) {
  MonoAsyncTask& queue = MonoAsyncTask::Instance();
  std::string ran;
  const auto mark = [&](char letter) { return engine::Action<>{nullptr, [&ran, letter] { ran += letter; }}; };
  const engine::Action<> early = mark('e');
  queue.QueueOnMainThread(mark('l'), 0.6f);
  queue.QueueOnMainThread(early, 0.2f);
  // Takes away the earliest entry, so the queue must go back to waiting for the one due at 0.6.
  queue.RemoveQueueOnMainThread(early);
  RunSeconds(0.4f);
  EXPECT_EQ(ran, "");
  // At 0.4 seconds this is due at 0.5, ahead of the waiting entry at 0.6. The checks at about 0.55
  // and 0.65 seconds fall just after each.
  queue.QueueOnMainThread(mark('s'), 0.1f);
  std::thread([&] { queue.QueueOnMainThread(mark('t')); }).join();
  RunFrames();
  EXPECT_EQ(ran, "t");
  RunSeconds(0.15f);
  EXPECT_EQ(ran, "ts");
  RunSeconds(0.1f);
  EXPECT_EQ(ran, "tsl");
  queue.QueueOnMainThread(mark('x'), 0.1f);
  queue.RemoveAllDelayedWork();
  queue.QueueOnMainThread(mark('n'));
  RunSeconds(0.2f);
  EXPECT_EQ(ran, "tsln");
}

template <class Awaited>
engine::Routine MarkAfter(Awaited awaited, std::string& marks, char mark) {
  co_await awaited;
  marks += mark;
}

TEST(CoroutineScheduler, RoutinesWaitForTimeAndForEachOtherAndSurviveAnUnknownWait) {
  MonoAsyncTask& queue = MonoAsyncTask::Instance();
  std::string marks;
  const auto slow = queue.addCoroutine(nullptr, MarkAfter(engine::Seconds(0.5f), marks, 's'));
  // Waits for the first routine through the handle that addCoroutine returned, which is why w
  // follows s.
  queue.addCoroutine(nullptr, MarkAfter(slow, marks, 'w'));
  queue.addCoroutine(nullptr, MarkAfter(engine::EndOfFrame(), marks, 'e'));
  // A wait of an unknown type is reported as an error, yet the routine resumes and still adds its
  // mark.
  const ExpectedError error("Unexpected coroutine yield type: EndOfFrame");
  RunSeconds(0.4f);
  EXPECT_EQ(marks, "e");
  RunSeconds(0.2f);
  EXPECT_EQ(marks, "esw");
}

TEST(DelayedCall, OutlastsItsOwnerAndTheSceneButNotCancellingOrAStoppedClock) {
  engine::Resources::Define("{path: Empty, kind: scene}");
  std::string name;
  engine::SceneObject* owner = engine::SceneObject::Create("Panel").Get();
  corvane::Game::DelayedCall(owner, [&] { name = owner->Name(); }, 0.5f);
  // Cancelled before a frame has run, so even a call with no delay must not fire.
  corvane::Game::CancelCall(corvane::Game::DelayedCall(nullptr, [] { FAIL(); }, 0));
  engine::Scenes::LoadNow("Empty");
  // With the scale at zero, a second passes without using up any of the 0.5-second delay.
  engine::Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(name, "");
  engine::Time::SetScale(1);
  RunSeconds(0.6f);
  EXPECT_EQ(name, "Panel");
}

}  // namespace
