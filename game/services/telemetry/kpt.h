#pragma once

#include <optional>

#include "game/core/component_singleton.h"

namespace corvane {

/// One numbered event for the telemetry server.
struct KPTEvent {
  std::string uid;
  std::string ad_id;
  int pf = 0;
  int abtest_id = 0;
  std::string game_ver;
  int evt_code = 0;
  std::string evt_data;
  int addtime = 0;
  int kpt_ver = 0;
};

/// The game's own telemetry: the install's id, the count of starts, the player's country, the server's time, and
/// events that are kept until they get through. Nothing is sent to a host that is not set; see hosts.h.
class KPT : public PersistentSingleton<KPT> {
 public:
  static constexpr std::string_view RESEND_EVTS_KEY = "RESEND_EVTS_KEY";
  static constexpr std::string_view ADUNIT_IMPS_KEY = "ADUNIT_IMPS";
  static constexpr std::string_view ATTR_KEY = "ATTRIBUTION";
  static constexpr std::string_view UID_KEY = "KPT_UID_NEW2";
  static constexpr std::string_view ADID_KEY = "KPT_ADID";
  static constexpr std::string_view GEO_KEY = "KPT_GEO";
  static constexpr int GAME_ID = 1;
  static constexpr int KPT_VER = 1;

  static constexpr int EVT_SIGNUP = 1;
  static constexpr int EVT_TICK = 2;
  static constexpr int EVT_FOCUS_GAIN = 3;
  static constexpr int EVT_FOCUS_LOSE = 4;

  /// The endpoints, each empty while its host is not set.
  static std::string URI();
  static std::string URI_GEO();
  static std::string URI_DT();
  static std::string URI_IMP();
  static std::string URL_GEO1();
  static std::string URL_GEO2();
  static std::string URL_GEO3() { return URI_GEO(); }

  void Init() { hasInit = true; }

  static int AppStartupCount();
  static void IncreaseAppStartupCount();

  /// Made on first use.
  static std::string UID();
  /// The advertising id, for which the user id stands in.
  static std::string ADID();
  /// -1 when no group is stored.
  static int ABTestId();
  static std::string AndroidId();
  /// What a signup would send for this device, once one is due: from the second start on, while there is neither a
  /// signup nor an advertising id.
  static std::optional<std::string> InitAdId();

  /// The last country found, in any run.
  static std::string Geo();
  static void SetGeo(std::string_view country);
  static bool IsChinese() { return false; }
  /// Asks one service after another until one knows the country.
  void RequestGeo();
  void TryGeo1(engine::Action<std::string> onSuccess, engine::Action<> onFail);
  void TryGeo2(engine::Action<std::string> onSuccess, engine::Action<> onFail);
  void UpdateGeo(const std::string& country);
  /// Asks the first service alone, and does not call back when it fails.
  void GetCurCountry(engine::Action<std::string> callBack);

  /// Sets the server-adjusted clock.
  void RequestDatetime();

  /// An event that does not get through is queued for `ResendEvent`.
  void LogEvent(int evtCode, const std::string& evtData, engine::Action<bool> Respond = nullptr);
  void LogEvent(int timestamp, int evtCode, const std::string& evtData, engine::Action<bool> Respond = nullptr);
  void LogEvent(const KPTEvent& evt, engine::Action<bool> Respond = nullptr);
  void ResendEvent();
  static void PushResendEvt(const KPTEvent& evt);
  static bool TryPopResendEvt(KPTEvent& evt);

  /// Reports the oldest queued advert impression.
  void ReportAdImp();
  /// A queue of lines kept in one preference.
  static void PushLine(std::string_view key, std::string_view line, char delimiter);
  static bool TryPopLine(std::string_view key, std::string& line, char delimiter);

  static bool SignupSuccess();
  static void SetSignupSuccess(bool success);
  /// Keeps trying until it succeeds.
  void Signup(const std::string& adid, const std::string& androidIdMd5);

  bool hasInit = false;
  /// Whether a country was found in this run, and which.
  bool GeoUpdated = false;
  std::string mCountry;

 private:
  ENGINE_COMPONENT(KPT);

  void OnFirstFrame() override { IncreaseAppStartupCount(); }
};

}  // namespace corvane
