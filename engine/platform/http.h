#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpRequest {
  static constexpr int kDefaultTimeoutMs = 30'000;
  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

  std::string method = "GET";
  /// Only "http://" and "https://" addresses are sent; any other fails without touching the network.
  std::string url;
  std::string body;
  std::string contentType;
  std::string userAgent;
  /// 0 waits for ever.
  int timeoutMs = kDefaultTimeoutMs;
};

struct HttpAnswer {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Empty unless the transfer failed or the status is an error.
  std::string error;
  /// False when the transfer failed before all of the request's body had gone out.
  bool bodySent = false;

  bool Succeeded() const { return error.empty(); }
};

/// Blocks until the answer or the time-out. Certificates are checked.
HttpAnswer SendHttp(const HttpRequest& request);

/// A request that runs on a thread of its own and is polled. Destroying it gives the request up.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  ~HttpTransfer();

  bool IsDone() const;
  /// Only once it is done.
  const HttpAnswer& Answer() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
