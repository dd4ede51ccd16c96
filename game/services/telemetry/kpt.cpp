/*
 * Sends telemetry as GET requests through `Ask` and keeps in preferences what must outlast a run.
 * An event goes from `LogEvent` to the server and, if it is not accepted, into a queue of lines
 * from which `ResendEvent` takes one at a time. Advert impressions wait in a second queue of the
 * same form for `ReportAdImp`. The country comes from two geolocation services and then the game's
 * own server, each asked only when the one before it fails.
 */
#include "game/services/telemetry/kpt.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/services/network/http_client.h"
#include "game/services/telemetry/geo_answers.h"
#include "game/services/telemetry/hosts.h"

namespace corvane {
namespace {

using engine::Format;
using engine::Preferences;

constexpr std::string_view kStartupCountKey = "APP_STARTUP_COUNT";
constexpr std::string_view kSignupSuccessKey = "SIGNUP_SUCCESS";
/// What the server knows this platform by.
constexpr int kPlatformNumber = 11;
constexpr float kSignupRetrySeconds = 5;

// A failed request also reaches `onAnswer`, as its error text, so callers have to judge an answer
// by its content.
void Ask(engine::Owner owner, std::string url, std::function<void(std::string)> onAnswer) {
  HttpClient::Instance().Get(std::move(url), {}, {std::move(owner), std::move(onAnswer)});
}

bool IsOk(std::string_view answer) { return engine::EqualsIgnoringCase(answer, "OK"); }

bool IsCountryCode(std::string_view text) {
  // Tests an upper-case copy, so `us` passes as well as `US`, and the caller's text keeps its own
  // case.
  return text.size() == 2 && std::ranges::all_of(engine::ToUpper(text), [](char c) { return c >= 'A' && c <= 'Z'; });
}

KPTEvent EventOfThisInstall(int timestamp, int code, std::string data) {
  return {.uid = KPT::UID(),
          .ad_id = KPT::ADID(),
          .pf = kPlatformNumber,
          .abtest_id = KPT::ABTestId(),
          .game_ver = engine::Device::AppVersion(),
          .evt_code = code,
          .evt_data = std::move(data),
          .addtime = timestamp,
          .kpt_ver = KPT::KPT_VER};
}

std::string QueryOf(const KPTEvent& evt) {
  return Format("?id={0}&ad={1}&pf={2}&ab={3}&gv={4}&ec={5}&ed={6}&ts={7}&kp={8}", evt.uid, evt.ad_id, evt.pf,
                evt.abtest_id, evt.game_ver, evt.evt_code, evt.evt_data, evt.addtime, evt.kpt_ver);
}

/// "addtime&evt_code&evt_data", where the data may hold further ampersands.
std::optional<KPTEvent> ParseQueuedEvent(std::string_view line) {
  const std::vector<std::string> parts = engine::Split(line, '&');
  if (parts.size() < 3) return std::nullopt;
  const std::optional<int> timestamp = engine::ParseInt(parts[0]);
  const std::optional<int> code = engine::ParseInt(parts[1]);
  if (!timestamp || !code) return std::nullopt;
  // The data is joined again from the third part on: `100&2&a&b` gives time 100, code 2 and data
  // `a&b`. Everything else, such as the ids and the game version, is read afresh and may differ
  // from when the event was queued.
  return EventOfThisInstall(*timestamp, *code, engine::Join(std::span(parts).subspan(2), "&"));
}

}  // namespace

ENGINE_REGISTER(KPT);

std::string KPT::URI() { return kTelemetryHost.Address("/kpt2"); }
std::string KPT::URI_GEO() { return kTelemetryHost.Address("/geo.php"); }
std::string KPT::URI_DT() { return kTelemetryHost.Address("/dt"); }
std::string KPT::URI_IMP() { return kTelemetryHost.Address("/bvadimp"); }
std::string KPT::URL_GEO1() { return kFirstGeoService.Address(); }
std::string KPT::URL_GEO2() { return kSecondGeoService.Address(); }

int KPT::AppStartupCount() { return Preferences::GetInt(kStartupCountKey); }

void KPT::IncreaseAppStartupCount() { Preferences::SetInt(kStartupCountKey, AppStartupCount() + 1); }

std::string KPT::UID() {
  if (Preferences::GetString(UID_KEY).empty()) Preferences::SetString(UID_KEY, Utils::NewObjectId());
  return Preferences::GetString(UID_KEY);
}

// The default is evaluated before the lookup, so this call creates the user id even when an
// advertising id is stored.
std::string KPT::ADID() { return Preferences::GetString(ADID_KEY, UID()); }

int KPT::ABTestId() { return Preferences::GetInt(ContrastTest::CONTRAST_TEST_KEY(), -1); }

std::string KPT::AndroidId() { return engine::Device::UniqueId(); }

std::optional<std::string> KPT::InitAdId() {
  if (SignupSuccess() || AppStartupCount() < 2 || Preferences::Has(ADID_KEY)) return std::nullopt;
  return Utils::Md5(AndroidId());
}

std::string KPT::Geo() {
  const bool simplifiedChinese = engine::Device::SystemLanguage() == engine::Language::ChineseSimplified;
  return Preferences::GetString(GEO_KEY, simplifiedChinese ? "CN" : "??");
}

void KPT::SetGeo(std::string_view country) { Preferences::SetString(GEO_KEY, country); }

void KPT::RequestGeo() {
  // Only a country found in this run stops the search; one stored by an earlier run is looked up
  // again.
  if (GeoUpdated) return;
  const engine::Action<std::string> found(this, [this](const std::string& country) { UpdateGeo(country); });
  const auto askOwnServer = [this, found] {
    Ask(this, URI_GEO(), [found](const std::string& answer) {
      // The length and letter check keeps error texts and other replies from being stored as a
      // country.
      if (const std::string code = engine::Trim(answer); IsCountryCode(code)) found(code);
    });
  };
  // The fallbacks are nested, so the second service is asked only after the first fails, and the
  // own server only after both. If that fails too, nothing is stored and a later call starts again
  // from the first.
  TryGeo1(found, {this, [=, this] { TryGeo2(found, {this, askOwnServer}); }});
}

void KPT::TryGeo1(engine::Action<std::string> onSuccess, engine::Action<> onFail) {
  Ask(this, URL_GEO1(), [=](const std::string& answer) {
    const IPAPIGeo geo = IPAPIGeo::Parse(answer);
    // An unreadable answer parses to an empty status and so takes the failure path.
    geo.status == "success" ? onSuccess(geo.countryCode) : onFail();
  });
}

void KPT::TryGeo2(engine::Action<std::string> onSuccess, engine::Action<> onFail) {
  Ask(this, URL_GEO2(), [=](const std::string& answer) {
    const IPInfoGeo geo = IPInfoGeo::Parse(answer);
    // This record has no status field, so an empty country is the sign of failure.
    geo.country.empty() ? onFail() : onSuccess(geo.country);
  });
}

void KPT::UpdateGeo(const std::string& country) {
  // `SetGeo` alone stores the country but leaves `GeoUpdated` unset, so `RequestGeo` would still
  // ask.
  SetGeo(country);
  mCountry = country;
  GeoUpdated = true;
}

void KPT::GetCurCountry(engine::Action<std::string> callBack) {
  const auto found = [callBack](const std::string& country) {
    callBack(country);
    engine::LogError("------------>{}", country);
  };
  TryGeo1({this, found}, nullptr);
}

void KPT::RequestDatetime() { Ask(this, URI_DT(), Utils::SyncTime); }

void KPT::LogEvent(int evtCode, const std::string& evtData, engine::Action<bool> Respond) {
  LogEvent(Utils::timestamp(), evtCode, evtData, std::move(Respond));
}

void KPT::LogEvent(int timestamp, int evtCode, const std::string& evtData, engine::Action<bool> Respond) {
  LogEvent(EventOfThisInstall(timestamp, evtCode, evtData), std::move(Respond));
}

void KPT::LogEvent(const KPTEvent& evt, engine::Action<bool> Respond) {
  Ask(this, URI() + QueryOf(evt), [=](const std::string& answer) {
    const bool accepted = answer == "OK";
    // The event is queued before the caller hears of the failure, so `Respond` may already count
    // on finding it there.
    if (!accepted) PushResendEvt(evt);
    Respond(accepted);
  });
}

void KPT::ResendEvent() {
  // The event leaves the queue before it is sent; if it fails again, `LogEvent` puts it at the
  // back, behind the others.
  if (KPTEvent evt; TryPopResendEvt(evt)) LogEvent(evt);
}

void KPT::PushResendEvt(const KPTEvent& evt) {
  PushLine(RESEND_EVTS_KEY, Format("{0}&{1}&{2}", evt.addtime, evt.evt_code, evt.evt_data), '\n');
}

bool KPT::TryPopResendEvt(KPTEvent& evt) {
  // Lines that do not parse are dropped on the way, so a damaged one cannot block those behind it.
  for (std::string line; TryPopLine(RESEND_EVTS_KEY, line, '\n');) {
    if (const std::optional<KPTEvent> parsed = ParseQueuedEvent(line)) {
      evt = *parsed;
      return true;
    }
  }
  return false;
}

void KPT::ReportAdImp() {
  std::string line;
  if (!TryPopLine(ADUNIT_IMPS_KEY, line, '\n')) return;
  // The queued line is itself the query string. It returns to the back of the queue unless the
  // answer is OK.
  Ask(this, URI_IMP() + "?" + line, [line](const std::string& answer) {
    if (!IsOk(engine::Trim(answer))) PushLine(ADUNIT_IMPS_KEY, line, '\n');
  });
}

void KPT::PushLine(std::string_view key, std::string_view line, char delimiter) {
  // Pushing `a` and then `b` with the delimiter `|` onto an empty queue stores `|a|b`.
  Preferences::SetString(key, Preferences::GetString(key) + delimiter + std::string(line));
}

bool KPT::TryPopLine(std::string_view key, std::string& line, char delimiter) {
  std::string queue = engine::Trim(Preferences::GetString(key));
  // A push puts the delimiter first, and trimming removes only one that is white space.
  queue.erase(0, queue.find_first_not_of(delimiter));
  if (queue.empty()) return false;
  const size_t end = queue.find(delimiter);
  line = queue.substr(0, end);
  // From `a|b` the line is `a` and `b` is stored. For a lone `a` the end is `npos`, and adding 1
  // would wrap to 0 and store the same line again, hence the separate case.
  Preferences::SetString(key, end == std::string::npos ? "" : queue.substr(end + 1));
  return true;
}

bool KPT::SignupSuccess() { return Preferences::GetInt(kSignupSuccessKey) > 0; }

void KPT::SetSignupSuccess(bool success) { Preferences::SetInt(kSignupSuccessKey, success); }

void KPT::Signup(const std::string& adid, const std::string& androidIdMd5) {
  const std::string path =
      Format("/signup.php?adid={0}&andmd5={1}&taid={2}&gameid={3}", adid, androidIdMd5, "1", GAME_ID);
  Ask(this, kTelemetryHost.Address(path), [=, this](const std::string& answer) {
    const std::vector<std::string> parts = engine::Split(engine::Trim(answer), '|');
    // The first part decides and the second is the attribution: `OK|abc` marks the signup done and
    // stores `abc`.
    SetSignupSuccess(IsOk(parts[0]));
    // The next attempt is scheduled only once an answer is in, so one signup never has two
    // requests under way.
    if (!SignupSuccess()) Game::DelayedCall(this, [=, this] { Signup(adid, androidIdMd5); }, kSignupRetrySeconds);
    // This runs after a failed attempt as well; the next answer overwrites it.
    Preferences::SetString(ATTR_KEY, parts.size() > 1 ? parts[1] : "UNKNOW");
  });
}

}  // namespace corvane
