#pragma once

#include <optional>
#include <string>

namespace Qel::Network {

class HttpData_Completeness;
class HttpRequest;

/// Sends "act" requests and blocks until they are answered. A failed one is tried once more, and then gives nothing.
class HttpClient {
 public:
  /// In milliseconds, for each attempt.
  static constexpr int TIME_OUT = 10000;
  static constexpr int RETRY_TIMES = 2;
  /// A longer request text goes in the body.
  static constexpr size_t MAX_URL_LENGTH = 1024;
  static constexpr const char* USERAGENT = "Brightvale";

  static HttpClient& getInstance();

  /// The default base address: the setting "user_center", which is empty unless someone sets it.
  static std::string USER_CENTER();
  static const std::string& BaseUrl();
  static void SetBaseUrl(std::string url) { baseUrl = std::move(url); }
  static void RevertToUserCenter() { baseUrl = USER_CENTER(); }
  static bool IsStillInUserCenterMode() { return BaseUrl() == USER_CENTER(); }

  std::optional<std::string> doRequest(const HttpRequest& req, HttpData_Completeness* httpDataCom) const;
  std::optional<std::string> doRequest(const std::string& param, const std::string& hostAddress) const;
  /// `times` numbers the attempt, from 1; `param` is the body, if any.
  std::optional<std::string> doRequest(const std::string& urlReq, int times, const std::string& param) const;

 private:
  static inline std::string baseUrl;
};

}  // namespace Qel::Network
