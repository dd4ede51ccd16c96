/*
 * Jobs are handed to background threads and their results are collected through futures. The first
 * case proves that two jobs overlap and that an exception reaches the caller, the second that a
 * forked process can still run jobs.
 */
#include "engine/base/background.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <latch>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Background, RunsJobsSideBySideAndHandsBackWhatTheyGiveOrThrow) {
  // Each job waits for the other, which ends only when they run at once.
  std::latch both(2);
  auto first = Background::Run([&] {
    both.arrive_and_wait();
    return 1;
  });
  auto second = Background::Run([&] {
    both.arrive_and_wait();
    return 2;
  });
  // The time limit reports jobs that run one after the other as a failure here, where a plain get
  // would wait forever.
  ASSERT_EQ(second.wait_for(20s), std::future_status::ready);
  EXPECT_EQ(first.get() + second.get(), 3);

  auto failing = Background::Run([]() -> int { throw std::runtime_error("not a picture"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(Background, ACopyOfTheProcessRunsItsJobsOnThreadsOfItsOwn) {
#if __has_feature(thread_sanitizer)
  GTEST_SKIP() << "ThreadSanitizer ends a copy of a process with threads once the copy starts a thread";
#endif
  // A job runs before the fork so that the parent already has its threads. fork copies only the
  // calling thread, so the copy cannot rely on them.
  ASSERT_EQ(Background::Run([] { return 1; }).get(), 1);
  const pid_t copy = fork();
  ASSERT_GE(copy, 0);
  if (copy == 0) {
    auto job = Background::Run([] { return 2; });
    // The copy answers through its exit status. _exit ends it without running the parent's exit
    // handlers or the remaining tests a second time.
    _exit(job.wait_for(10s) == std::future_status::ready && job.get() == 2 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  ASSERT_EQ(waitpid(copy, &status, 0), copy);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
}

}  // namespace
}  // namespace engine
