/*
 * Worker threads hand results to the main thread, which picks them up by running frames. Two
 * senders number their own answers, so order is checked within each sender and not between them.
 * Player saves report back through a queue that later frames empty. Counters changed off the main
 * thread are atomic, while the plain ones belong to callbacks expected on the main thread.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "game/core/local_data/player_proxy.h"
#include "game/core/tasks/async_task.h"
#include "game/core/tasks/mono_async_task.h"
#include "game/services/bridge/app_proxy.h"
#include "game/services/bridge/event_agent.h"
#include "game/services/bridge/tessro_proxy.h"
#include "tests/support/frames.h"
#include "tests/support/temporary_data_folder.h"

// Work that crosses threads while the main thread goes on with its frames, as it does in the game. These are the
// tests to run under the thread sanitizer.

namespace {

using com::tessro::EventAgent;

TEST(Threads, AdvertAnswersArriveInOrderWhileTheMainThreadRunsFrames) {
  constexpr int kEach = 200;
  com::tessro::TessroProxy::Init();
  std::map<std::string, int> nextOfSender;
  int heard = 0;
  EventAgent::onRewardedAdDismissed.Add(nullptr, [&](const std::string& network, const std::string&) {
    // For "a17" the key is "a" and the number 17, which must equal the count of answers already
    // heard from "a".
    EXPECT_EQ(std::stoi(network.substr(1)), nextOfSender[network.substr(0, 1)]++);
    ++heard;
  });
  std::atomic<int> running = 2;
  const auto answer = [&](std::string sender) {
    for (int i = 0; i < kEach; ++i) {
      com::tessro::android::AppProxy().Call("triggerRewardedAdDismissed", {sender + std::to_string(i), "Rewarded"});
    }
    --running;
  };
  {
    const std::jthread first(answer, "a"), second(answer, "b");
    while (running > 0) RunFrames();
  }
  // The bound of 400 frames makes a lost answer fail the check below instead of hanging the test.
  for (int frame = 0; frame < 2 * kEach && heard < 2 * kEach; ++frame) RunFrames();
  EXPECT_EQ(heard, 2 * kEach);
}

TEST(Threads, TheWorkerWritesThePlayerWhileTheMainThreadChangesItAndHearsBack) {
  const TemporaryDataFolder folder;
  Qel::Data::PlayerProxy& proxy = Qel::Data::PlayerProxy::Instance();
  Qel::Util::MonoAsyncTask& mainThread = Qel::Util::MonoAsyncTask::Instance();
  constexpr int kSaves = 20;
  std::atomic<int> written = 0;
  int heard = 0;
  for (int level = 1; level <= kSaves; ++level) {
    proxy.SetMaxlevel(level);
    proxy.asyncSave([&] {
      ++written;
      mainThread.QueueOnMainThread({nullptr, [&] { ++heard; }});
    });
    RunFrames();
  }
  // The worker must finish first, since its last callback may queue one more call for the frames
  // that follow.
  Qel::Util::AsyncTask::Instance().WaitUntilIdle();
  RunFrames(2);
  EXPECT_EQ(written, kSaves);
  EXPECT_EQ(heard, kSaves);
  EXPECT_EQ(Qel::Data::LocalUserManager().load().user.level, kSaves);
}

}  // namespace
