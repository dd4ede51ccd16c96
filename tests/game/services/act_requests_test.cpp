/*
 * Sends requests to a loopback server and compares what arrives: field order, checksum, the choice
 * between address and body, and the retry. The request counters are tested against their file in a
 * temporary folder, and the text encoding on its own. The client and its base address are shared
 * by the whole process, while each test gets a new server and folder.
 */
#include <gtest/gtest.h>

#include "game/core/local_data/local_io_manager.h"
#include "game/services/act_requests/http_client.h"
#include "game/services/act_requests/http_request.h"
#include "game/services/act_requests/http_util.h"
#include "game/services/act_requests/request_counters.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_data_folder.h"

namespace Qel::Network {
namespace {

// A parameter with fixed JSON, so that the expected checksum and address can be written out by
// hand.
struct Greeting : BaseRequestParam {
  std::string generatePara() const override { return R"({"hi":1})"; }
};

class ActRequests : public testing::Test {
 protected:
  TemporaryDataFolder folder;
  LoopbackServer server;
  HttpClient& client = HttpClient::getInstance();
};

TEST_F(ActRequests, ARequestGoesAsItsFieldsInOrderAndOnlyToASetAddress) {
  HttpRequest request(42, 7, "pc");
  request.appendPara(std::make_shared<Greeting>());
  // Without a base address the request is not sent and has no answer, so this comes before
  // SetBaseUrl.
  EXPECT_EQ(client.doRequest(request, nullptr), std::nullopt);

  server.Answer("/api", "fine");
  HttpClient::SetBaseUrl(server.Address("/api?key=k"));
  EXPECT_EQ(client.doRequest(request, nullptr), "fine");
  // The checksum covers the values without their names, in another order than the address has
  // them: act 42, version 7, the data, number 1, then the platform.
  const std::string checksum = engine::Md5Hex(R"(427[{"hi":1}]1pc)");
  EXPECT_EQ(server.Requests().at(0).method, "POST");
  EXPECT_EQ(server.Requests().at(0).target,
            "/api?key=k&act=42&no=1&v=7&crc=" + checksum + R"(&upf=pc&rv=1&cache=0&data=[{"hi":1}])");
}

TEST_F(ActRequests, OnlyATextLongerThanTheLimitGoesInTheBody) {
  server.Answer("/api", "");
  // Exactly the limit still fits in the address; one more character moves the whole text to the
  // body.
  const std::string longest(HttpClient::MAX_URL_LENGTH, 'x');
  client.doRequest(longest, server.Address("/api"));
  client.doRequest(longest + "y", server.Address("/api"));
  const auto requests = server.Requests();
  EXPECT_EQ(requests.at(0).target + requests.at(0).body, "/api?" + longest);
  EXPECT_EQ(requests.at(1).target + " " + requests.at(1).body, "/api " + longest + "y");
}

TEST_F(ActRequests, AnAnswerLosesOnlyARealByteOrderMark) {
  // The mark takes three bytes in UTF-8. Three real question marks at the start must stay.
  for (const auto& [sent, expected] : {std::pair{"\uFEFFcafé", "café"}, {"???what", "???what"}}) {
    server.Answer("/api", sent);
    EXPECT_EQ(client.doRequest("a=1", server.Address("/api")), expected);
  }
}

TEST_F(ActRequests, AFailureIsTriedOnceMore) {
  EXPECT_EQ(client.doRequest("a=1", server.Address("/missing")), std::nullopt);
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ActRequests, CountersComeBackFromTheirFileAndWrapRound) {
  const auto& store = Data::LocalIOManager::getInstance(folder.Path());
  const HttpRequest request(5, 1, "");
  EXPECT_EQ(HttpData_Completeness(store).getHttpRequestNo(request), 1);

  // The counters read the file when they are constructed, so each saved state is followed by a new
  // object.
  HttpDataMgr::save(store, {{.no = 9998, .act = 5}});
  HttpData_Completeness counters(store);
  EXPECT_TRUE(request.toJson(&counters).starts_with("act=5&no=9998&"));
  counters.incHttpRequestNo(request);
  // Numbers run from 0 to 9998, so the one after 9998 is 0.
  EXPECT_EQ(counters.getHttpRequestNo(request), 0);
  counters.OnUnregister();
  EXPECT_EQ(counters.getHttpRequestNo(request), 1);

  // A damaged file's numbers never reach a request.
  HttpDataMgr::save(store, {{.no = 2147483647, .act = 5}, {.no = -4, .act = 6}, {.no = 17, .act = 7}});
  // Numbers outside the range, here 2147483647 and -4, start again at 1, while 17 from the same
  // file is kept.
  HttpData_Completeness damaged(store);
  EXPECT_EQ(damaged.getHttpRequestNo(request), 1);
  EXPECT_EQ(damaged.getHttpRequestNo(HttpRequest(6, 1, "")), 1);
  EXPECT_EQ(damaged.getHttpRequestNo(HttpRequest(7, 1, "")), 17);
}

TEST(HttpUtil, EncodesUtf16UnitsAndParsesPairs) {
  // The emoji lies beyond 16 bits and so becomes two units, d83d and de00. A space becomes a plus
  // sign, and the brackets stay as they are.
  EXPECT_EQ(HttpUtil::UrlEncodeUnicode("é (a&b)中😀"), "%u00e9+(a%26b)%u4e2d%ud83d%ude00");
  EXPECT_EQ(HttpUtil::UrlEncodeUnicode(""), "");
  HttpRequest request(1, 1, "");
  // The byte ff cannot occur in UTF-8, so the value is refused and the request keeps no trace of
  // it.
  EXPECT_FALSE(request.setParameter("key", "\xff"));
  EXPECT_TRUE(request._param.empty());

  std::string base;
  HttpUtil::Pairs pairs;
  HttpUtil::ParseUrl("host/p?a=1&empty=&b=%20?", base, pairs);
  EXPECT_EQ(base, "host/p");
  // Only the first question mark splits the address. The pair without a value is dropped, and %20
  // is not decoded.
  EXPECT_EQ(pairs, (HttpUtil::Pairs{{"a", "1"}, {"b", "%20?"}}));
}

}  // namespace
}  // namespace Qel::Network
