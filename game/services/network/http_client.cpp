/*
 * Runs each request as a routine that waits for its transfer and then calls back. The calls that
 * take `Json` share `Request`, and the one that takes finished text uses `PostJson`.
 * `OpenEnvelope` and `TextOf` serve the typed overloads, which decode the same text callback.
 */
#include "game/services/network/http_client.h"

#include "engine/base/json_fields.h"
#include "engine/platform/http.h"

namespace corvane {
namespace {

engine::Wait UntilDone(const engine::HttpTransfer& transfer) {
  // Holds only a reference, so the transfer must outlive the wait; both callers keep it in their
  // own coroutine frame.
  return engine::Until([&transfer] { return transfer.IsDone(); });
}

}  // namespace

void HttpClient::Get(std::string url, const Json& data, TextCallback onRespond) {
  Start(Request(std::move(url), data.dump(), HttpMethod::Get, std::move(onRespond)));
}

void HttpClient::Post(std::string url, const Json& data, TextCallback onRespond) {
  Start(Request(std::move(url), data.dump(), HttpMethod::Post, std::move(onRespond)));
}

void HttpClient::Post(std::string uri, std::string json, TextCallback onRespond) {
  Start(PostJson(std::move(uri), std::move(json), std::move(onRespond)));
}

engine::Routine HttpClient::Request(std::string url, std::string data, HttpMethod method, TextCallback onRespond) {
  engine::HttpRequest request = {.url = url};
  if (method == HttpMethod::Post) {
    request.method = "POST";
    // Escaping keeps an `&` or `=` inside the JSON from being read as the start of another form
    // field.
    request.body = "data=" + engine::EscapeUrl(data);
    request.contentType = engine::HttpRequest::kFormContentType;
  }
  const engine::HttpTransfer transfer(request);
  co_await UntilDone(transfer);
  const engine::HttpAnswer& answer = transfer.Answer();
  onRespond(answer.Succeeded() ? answer.body : answer.error);
}

engine::Routine HttpClient::PostJson(std::string uri, std::string data, TextCallback onRespond) {
  const engine::HttpTransfer transfer({.method = "PUT", .url = uri, .body = data});
  co_await UntilDone(transfer);
  if (transfer.Answer().Succeeded()) onRespond(transfer.Answer().body);
}

HttpResponse<HttpClient::Json> HttpClient::OpenEnvelope(const std::string& json) {
  const Json document = Json::parse(json);
  // `value` throws when the document is not an object; absent data becomes null, which the caller
  // takes as a default record.
  return {engine::IntegerField(document, "ecode", 0), document.value("data", Json())};
}

std::string HttpClient::TextOf(const Json& data) {
  if (data.is_null()) return {};
  // A string is returned without the JSON quotes that `dump` would add.
  return data.is_string() ? data.get<std::string>() : data.dump();
}

}  // namespace corvane
