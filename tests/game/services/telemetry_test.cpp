/*
 * Runs telemetry against a loopback server with the clock fixed, and compares the addresses and
 * bodies it receives. It covers sending and resending events, finding the country, adjusting the
 * clock, signing up, and the HTTP client's own answers. Replies arrive from another thread, so
 * tests wait with RunUntil, while RunSeconds is used where game time itself matters. Unsent events
 * and impressions are kept in preferences, which the tests read directly.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "game/core/utils/corvane_utils.h"
#include "game/services/network/http_client.h"
#include "game/services/telemetry/country_code.h"
#include "game/services/telemetry/hosts.h"
#include "game/services/telemetry/kpt.h"
#include "game/services/telemetry/qel_s_event.h"
#include "tests/support/frames.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temporary_data_folder.h"

namespace corvane {
namespace {

using engine::Preferences;

constexpr int kNow = 1'700'000'000;

/// Frames take no game time here, so that nothing depends on how long the server takes.
void RunUntil(const std::function<bool()>& done) {
  // The limit is in real time because game time stands still here. A failed ASSERT leaves just
  // this function, so the caller goes on with its own checks.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
    engine::Application::RunFrame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

class Telemetry : public testing::Test {
 protected:
  Telemetry() {
    // The clock stays at this second until a test moves it, so times in the expected addresses can
    // be exact.
    engine::WallClock::Set(kNow);
    kTelemetryHost.setting.Override(server.Address());
  }
  // Stops the application while the server and the folder still exist; as members they are
  // destroyed after this body.
  ~Telemetry() override { engine::Application::Shutdown(); }

  bool Send(int code, const std::string& data) {
    // An empty optional means no answer yet, which keeps waiting apart from a refusal.
    std::optional<bool> accepted;
    kpt.LogEvent(code, data, {nullptr, [&](bool success) { accepted = success; }});
    RunUntil([&] { return accepted.has_value(); });
    return accepted.value_or(false);
  }
  void AwaitRequests(size_t count) {
    RunUntil([&] { return server.Requests().size() >= count; });
  }
  std::string LastTarget() { return server.Requests().back().target; }

  TemporaryDataFolder folder;
  LoopbackServer server;
  KPT& kpt = KPT::Instance();
};

TEST_F(Telemetry, AFailedEventSurvivesARestartAndIsSentAgainAsItWas) {
  // The request itself succeeds, but a reply that is not the expected one counts as a failure and
  // puts the event in the queue.
  server.Answer("/kpt2", "<html>garbage");
  EXPECT_FALSE(Send(KPT::EVT_TICK, "a&b c"));
  // The data is sent with its space encoded but its ampersand as it is. The player's id fills both
  // id and ad.
  const std::string query = fmt::format("/kpt2?id={0}&ad={0}&pf=11&ab=-1&gv={1}&ec=2&ed=a&b%20c&ts={2}&kp=1",
                                        KPT::UID(), engine::Device::AppVersion(), kNow);
  EXPECT_EQ(LastTarget(), query);

  // Rereading the preferences stands in for a restart: the event survives only if it was really
  // stored.
  Preferences::Reload();
  // The clock moves on, yet the resent address must still carry the first time.
  engine::WallClock::Advance(500);
  server.Answer("/kpt2", "OK");
  kpt.ResendEvent();
  AwaitRequests(2);
  EXPECT_EQ(LastTarget(), query);
  EXPECT_TRUE(Send(KPT::EVT_SIGNUP, ""));
  // Nothing is left, so the resent event was taken off the queue and the successful one never
  // joined it.
  EXPECT_EQ(Preferences::GetString(KPT::RESEND_EVTS_KEY), "");
}

TEST_F(Telemetry, TheResendQueueKeepsItsOrderAndSkipsDamagedLines) {
  // Skipped are the empty line, the line whose time is not a number, and 11&3, which lacks its
  // third field. An empty third field, as in 10&2&, is allowed.
  Preferences::SetString(KPT::RESEND_EVTS_KEY, "\nx&1&a\n10&2&\n11&3\n12&4&b");
  std::vector<int> times;
  for (KPTEvent evt; KPT::TryPopResendEvt(evt);) times.push_back(evt.addtime);
  EXPECT_THAT(times, testing::ElementsAre(10, 12));
}

TEST_F(Telemetry, WithDefaultSettingsThereIsNoAddressToSendTo) {
  for (const std::string& address : {KPT::URL_GEO1(), KPT::URL_GEO2(), QelSEvent::URI()}) EXPECT_EQ(address, "");
  EXPECT_EQ(kTelemetryHost.setting.fallback, "");
  // The fixture pointed this host at the loopback server, so it is cleared again to get the
  // default state.
  kTelemetryHost.setting.Override("");
  EXPECT_FALSE(Send(KPT::EVT_TICK, ""));

  kTelemetryHost.setting.Override("example.invalid");
  // A bare host name gets https in front, whereas the loopback address is used as it stands.
  EXPECT_EQ(KPT::URI_DT(), "https://example.invalid/dt");
}

TEST_F(Telemetry, ARefusedImpressionGoesToTheEndOfItsQueue) {
  KPT::PushLine(KPT::ADUNIT_IMPS_KEY, "unit=1", '\n');
  KPT::PushLine(KPT::ADUNIT_IMPS_KEY, "unit=2", '\n');
  kpt.ReportAdImp();
  // The server has no answer set for this path, so the first line is refused and moves behind the
  // second instead of being lost or blocking it.
  RunUntil([] { return Preferences::GetString(KPT::ADUNIT_IMPS_KEY) == "unit=2\nunit=1"; });
  EXPECT_EQ(LastTarget(), "/bvadimp?unit=1");
}

TEST_F(Telemetry, TheCountryComesFromTheFirstServiceThatKnowsIt) {
  kFirstGeoService.setting.Override(server.Address("/first"));
  kSecondGeoService.setting.Override(server.Address("/second"));
  // The first service counts only if its status is success, so the second case ignores DE. In the
  // third neither reply is usable, the 7 being no text, and the telemetry host's own page answers
  // SE, with the line break removed.
  const struct {
    std::string first, second, expected;
  } cases[] = {
      {R"({"status": "success", "countryCode": "DE"})", R"({"country": "FR"})", "DE"},
      {R"({"status": "fail", "countryCode": "DE"})", R"({"country": "FR"})", "FR"},
      {"not JSON", R"({"country": 7})", "SE"},
  };
  server.Answer("/geo.php", "SE\n");
  for (const auto& c : cases) {
    server.Answer("/first", c.first);
    server.Answer("/second", c.second);
    // Cleared so that the wait below ends with this case's reply and not with the one before.
    kpt.GeoUpdated = false;
    kpt.RequestGeo();
    RunUntil([&] { return kpt.GeoUpdated; });
    EXPECT_EQ(kpt.mCountry, c.expected);
    EXPECT_EQ(KPT::Geo(), c.expected);
  }
  // These are the ISO 3166 numeric codes; an unknown country gives 0.
  EXPECT_EQ(CountryCode::ToNumeric("DE"), 276);
  EXPECT_EQ(CountryCode::ToNumeric("??"), 0);
}

TEST_F(Telemetry, AnErrorTextIsNotTakenForACountry) {
  // Without any address the requests fail, and the text of that failure must not be stored as a
  // country.
  kTelemetryHost.setting.Override("");
  kpt.RequestGeo();
  RunFrames(10);
  EXPECT_FALSE(kpt.GeoUpdated);
  EXPECT_EQ(KPT::Geo(), "??");
}

TEST_F(Telemetry, TheServersTimeAdjustsTheClock) {
  // The server is 90 seconds ahead. The wall clock stays at kNow, so the new timestamp comes from
  // the stored difference alone.
  server.Answer("/dt", engine::DateTime::FromSeconds(kNow + 90).ToText("yyyy-MM-ddTHH:mm:ssZ"));
  kpt.RequestDatetime();
  RunUntil([] { return Utils::timestamp() != kNow; });
  EXPECT_EQ(Utils::timestamp(), kNow + 90);
}

TEST_F(Telemetry, ASignupIsTriedAgainAfterFiveSeconds) {
  kpt.Signup("ad", "digest");
  // The first attempt finds no answer and stores this marker, which does not count as a successful
  // signup.
  RunUntil([] { return Preferences::GetString(KPT::ATTR_KEY) == "UNKNOW"; });
  EXPECT_EQ(LastTarget(), "/signup.php?adid=ad&andmd5=digest&taid=1&gameid=1");
  EXPECT_FALSE(KPT::SignupSuccess());

  server.Answer("/signup.php", "ok|organic\n");
  // RunUntil adds no game time, so the five-second wait passes here and the retry cannot come
  // earlier.
  RunSeconds(5.1f);
  RunUntil(KPT::SignupSuccess);
  // The part after the bar is stored, without its line break.
  EXPECT_EQ(Preferences::GetString(KPT::ATTR_KEY), "organic");
  EXPECT_EQ(KPT::AppStartupCount(), 1);
}

TEST_F(Telemetry, ALoginIsPutAsOneJsonDocument) {
  kEventCollectorHost.setting.Override(server.Address());
  QelSEvent::LogLogin();
  AwaitRequests(1);
  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method + " " + request.target, "PUT /event/");
  // The doubled braces are how fmt writes single ones. The text is compared whole, so the order of
  // the fields matters too.
  EXPECT_EQ(request.body,
            fmt::format(R"({{"event":{{"name":"login","uid":"{}","uid_field":"cuid","app_name":"Brightvale",)"
                        R"("phone_platform":"android","version":"{}","created":{}}}}})",
                        KPT::UID(), engine::Device::AppVersion(), kNow));
}

TEST_F(Telemetry, AFailedPutIsNotCalledBack) {
  // The empty address makes the request fail, and the callback would fail the test if it were
  // called.
  HttpClient::Instance().Post("", std::string("{}"), {nullptr, [](auto) { ADD_FAILURE(); }});
  RunFrames(3);
}

TEST_F(Telemetry, APostedFormIsAnsweredOnceWhateverComesBack) {
  using Result = std::tuple<int, std::string, std::vector<int>>;
  // A result is a code, a message and the data. An error code comes with its text, while a reply
  // that cannot be read as expected gives -1 and the whole reply as the message. That includes
  // data of the wrong type and 1e30, which does not fit an int.
  const std::pair<std::string, Result> cases[] = {
      {R"({"ecode": 0, "data": [1, 2]})", {0, "", {1, 2}}},
      {R"({"ecode": 3, "data": "busy"})", {3, "busy", {}}},
      {R"({"ecode": 0, "data": "x"})", {-1, R"({"ecode": 0, "data": "x"})", {}}},
      {"<html>", {-1, "<html>", {}}},
      {R"({"ecode": 1e30, "data": "busy"})", {-1, R"({"ecode": 1e30, "data": "busy"})", {}}},
  };
  for (const auto& [answer, expected] : cases) {
    server.Answer("/form", answer);
    std::vector<Result> results;
    HttpClient::Instance().Post<std::vector<int>>(server.Address("/form"), {{"a", "&"}},
                                                  {nullptr, [&](auto... parts) { results.emplace_back(parts...); }});
    RunUntil([&] { return !results.empty(); });
    // Comparing with a vector of one element also catches a second call of the callback.
    EXPECT_EQ(results, std::vector{expected});
  }
  EXPECT_EQ(server.Requests().back().contentType, "application/x-www-form-urlencoded");
  // The fields travel as one JSON object in a form field named data, encoded as a whole.
  EXPECT_EQ(server.Requests().back().body, "data=%7B%22a%22%3A%22%26%22%7D");
}

}  // namespace
}  // namespace corvane
