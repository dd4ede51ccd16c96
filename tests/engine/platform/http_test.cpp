/*
 * Sends requests to a server inside the test and checks that failures are reported and an
 * abandoned transfer ends at once.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/loopback_server.h"

namespace engine {
namespace {

TEST(Http, ATimeOutAnErrorStatusAndAFileAddressAreFailures) {
  LoopbackServer server;
  server.Stall("/slow");
  server.Answer("/broken", "OK", 500);
  EXPECT_FALSE(SendHttp({.url = server.Address("/slow"), .timeoutMs = 50}).Succeeded());
  EXPECT_EQ(SendHttp({.url = server.Address("/broken")}).error, "HTTP error 500");
  EXPECT_FALSE(SendHttp({.url = "file:///etc/hostname"}).Succeeded());
}

TEST(Http, ATransferThatIsGivenUpDoesNotWaitForItsAnswer) {
  LoopbackServer server;
  server.Stall("/slow");
  // Declared after the server, so it is destroyed first, with its request received and still
  // unanswered.
  const HttpTransfer transfer({.url = server.Address("/slow"), .timeoutMs = 0});
  while (server.Requests().empty()) std::this_thread::yield();
  EXPECT_FALSE(transfer.IsDone());
}

}  // namespace
}  // namespace engine
