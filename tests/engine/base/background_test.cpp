#include "engine/base/background.h"

#include <gtest/gtest.h>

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
  ASSERT_EQ(second.wait_for(20s), std::future_status::ready);
  EXPECT_EQ(first.get() + second.get(), 3);

  auto failing = Background::Run([]() -> int { throw std::runtime_error("not a picture"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
}

}  // namespace
}  // namespace engine
