/*
 * Turns a request into text, picks where that text travels and sends it as a blocking POST. The
 * three doRequest overloads form a chain: the first resolves the address, the second places the
 * text in the URL or the body, and the last sends and repeats. An empty optional tells the caller
 * of failure, without a reason.
 */
#include "game/services/act_requests/http_client.h"

#include <thread>

#include "engine/base/format.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "game/services/act_requests/http_request.h"

namespace Qel::Network {
namespace {

constexpr engine::Setting kUserCenter{"user_center"};
constexpr std::chrono::milliseconds kRetryPause(500);
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

}  // namespace

HttpClient& HttpClient::getInstance() {
  static HttpClient client;
  return client;
}

std::string HttpClient::USER_CENTER() { return kUserCenter.Value(); }

const std::string& HttpClient::BaseUrl() {
  // The setting may be empty too; doRequest then gives up before sending.
  if (baseUrl.empty()) RevertToUserCenter();
  return baseUrl;
}

std::optional<std::string> HttpClient::doRequest(const HttpRequest& req, HttpData_Completeness* httpDataCom) const {
  return doRequest(req.toJson(httpDataCom), req.Url.empty() ? BaseUrl() : req.Url);
}

std::optional<std::string> HttpClient::doRequest(const std::string& param, const std::string& hostAddress) const {
  if (hostAddress.empty()) return std::nullopt;
  // A text of 1024 bytes still goes in the URL; one of 1025 goes in the body.
  if (param.size() > MAX_URL_LENGTH) return doRequest(hostAddress, 1, param);
  // An address that already has a query is extended: "h?a=1" becomes "h?a=1&act=...".
  return doRequest(hostAddress + (engine::Contains(hostAddress, "?") ? "&" : "?") + param, 1, "");
}

std::optional<std::string> HttpClient::doRequest(const std::string& urlReq, int times, const std::string& param) const {
  const engine::HttpAnswer answer =
      engine::SendHttp({.method = "POST",
                        .url = urlReq,
                        .body = param,
                        .contentType = param.empty() ? "" : engine::HttpRequest::kFormContentType,
                        .userAgent = USERAGENT,
                        .timeoutMs = TIME_OUT});
  if (answer.Succeeded())
    return answer.body.substr(answer.body.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
  // RETRY_TIMES counts attempts, not repeats, so attempt 2 is the last. Two timeouts of 10 seconds
  // and the pause can hold the caller for about 20.5 seconds.
  if (!answer.bodySent || times >= RETRY_TIMES) return std::nullopt;
  std::this_thread::sleep_for(kRetryPause);
  return doRequest(urlReq, times + 1, param);
}

}  // namespace Qel::Network
