/*
 * Sends HTTP requests through libcurl, either blocking the caller or on a thread of its own that
 * is polled. Both ways meet in Send, which sets up one curl handle, lets Perform drive it and
 * turns the outcome into an HttpAnswer, with a failed transfer told in its error text. A polled
 * transfer stores its answer first and raises an atomic flag after it, so the answer may be read
 * only once the flag is seen.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 8;
constexpr size_t kLargestAnswer = 16 << 20;

// Called by curl with each piece of the body. Returning less than count makes curl fail the
// transfer, so an answer beyond 16777216 bytes ends as an error, with the earlier pieces still in
// body.
size_t Collect(char* bytes, size_t, size_t count, void* answer) {
  std::string& body = static_cast<HttpAnswer*>(answer)->body;
  if (body.size() + count > kLargestAnswer) return 0;
  body.append(bytes, count);
  return count;
}

using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Headers HeadersOf(const HttpRequest& request) {
  // With no value, a header that the library would add by itself is left out.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  // A name with nothing after the colon takes the header out, so an empty contentType also stops
  // curl from adding its form type to a POST.
  const std::string type = "Content-Type:" + (request.contentType.empty() ? "" : " " + request.contentType);
  return {curl_slist_append(headers, type.c_str()), curl_slist_free_all};
}

/// Percent-encodes blanks, control characters and whatever is not ASCII, which no request line may hold.
std::string WithoutForbiddenBytes(std::string_view url) {
  std::string result;
  // A "%" is kept, so an address that is already encoded is not encoded twice: "a b%20c" becomes
  // "a%20b%20c".
  for (const unsigned char c : url) result += c > ' ' && c <= '~' ? std::string(1, c) : fmt::format("%{:02X}", c);
  return result;
}

void Configure(CURL* curl, const HttpRequest& request) {
  curl_easy_setopt(curl, CURLOPT_URL, WithoutForbiddenBytes(request.url).c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
  if (!request.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
  if (request.method == "GET") return;
  // curl keeps only this pointer, so the request must outlive the transfer. Setting it makes the
  // request a POST; another method, such as PUT, then only replaces the word sent.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  if (request.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

/// Runs a transfer so that a stop request ends it at once, even while it waits for the server.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
  constexpr int kLongestPollMs = 1000;
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  // Declared after multi so that it goes first: its destructor waits for a wake-up in progress,
  // which still needs the handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), curl);
  int count = 0;
  while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMs, nullptr);
  }
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
  // A transfer that was stopped midway has left no message, and gets this code so that it counts
  // as failed.
  const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), curl);
  return code;
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

HttpAnswer Send(const HttpRequest& request, const std::stop_token& stop) {
  if (!IsWebAddress(request.url)) return {.error = "Not a web address"};
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

  HttpAnswer answer;
  const Headers headers = HeadersOf(request);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  Configure(curl.get(), request);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
  const CURLcode code = Perform(curl.get(), stop);

  long status = 0;
  curl_off_t uploaded = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(curl.get(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
  answer.status = static_cast<int>(status);
  // After a failure the byte count decides: with a body of 10 bytes, 9 uploaded gives false and 10
  // gives true.
  answer.bodySent = code == CURLE_OK || uploaded >= std::ssize(request.body);
  if (code != CURLE_OK) {
    answer.error = curl_easy_strerror(code);
  } else if (status >= kFirstErrorStatus) {
    answer.error = fmt::format("HTTP error {}", status);
  }
  return answer;
}

}  // namespace

HttpAnswer SendHttp(const HttpRequest& request) { return Send(request, {}); }

struct HttpTransfer::State {
  HttpAnswer answer;
  std::atomic<bool> done = false;
  // Last, so that it is destroyed first: the jthread asks for a stop and joins while answer and
  // done still exist.
  std::jthread thread;

  void Run(const HttpRequest& request, const std::stop_token& stop) {
    answer = Send(request, stop);
    done = true;
  }
};

HttpTransfer::HttpTransfer(HttpRequest request) : state(std::make_unique<State>()) {
  // Failing at once keeps a run with no hosts repeatable frame for frame.
  if (!IsWebAddress(request.url)) {
    state->Run(request, {});
    return;
  }
  state->thread = std::jthread(
      [state = state.get(), request = std::move(request)](const std::stop_token& stop) { state->Run(request, stop); });
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const { return state->done; }

const HttpAnswer& HttpTransfer::Answer() const { return state->answer; }

std::string EscapeUrl(std::string_view text) {
  // curl takes a length of 0 to mean text that ends in a NUL, which a view need not have.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.data(), text.size()),
                                                            curl_free);
  return escaped.get();
}

}  // namespace engine
