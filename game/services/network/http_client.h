#pragma once

#include <nlohmann/json.hpp>

#include <exception>

#include "game/core/component_singleton.h"

namespace corvane {

enum class HttpMethod { Get, Post };

/// The envelope of a JSON answer; `ecode` is 0 for success.
template <class T>
struct HttpResponse {
  int ecode = 0;
  T data{};
};

/// Web requests that answer on the main thread, in a later frame and in any order.
class HttpClient : public PersistentSingleton<HttpClient> {
 public:
  using Json = nlohmann::ordered_json;
  /// Hears the answer's body or, when the request failed, the error's text.
  using TextCallback = engine::Action<std::string>;
  /// Hears the answer's code, the text of a failure, and the data of a success.
  template <class T>
  using RecordCallback = engine::Action<int, std::string, T>;

  /// The code of an answer that could not be understood.
  static constexpr int kUnreadableAnswer = -1;

  /// The data is not sent.
  void Get(std::string url, const Json& data, TextCallback onRespond);
  /// As the form field "data".
  void Post(std::string url, const Json& data, TextCallback onRespond);
  /// A finished document goes by PUT, and a failure is not called back.
  void Post(std::string uri, std::string json, TextCallback onRespond);

  template <class T>
  void Get(std::string url, const Json& data, RecordCallback<T> onRespond) {
    Get(std::move(url), data, Decoding(onRespond));
  }
  template <class T>
  void Post(std::string url, const Json& data, RecordCallback<T> onRespond) {
    Post(std::move(url), data, Decoding(onRespond));
  }

  /// Calls back exactly once, whatever the text is.
  template <class T>
  static void OnJsonRespond(const std::string& json, const RecordCallback<T>& callback) {
    HttpResponse<T> response;
    std::string failure;
    try {
      const HttpResponse<Json> envelope = OpenEnvelope(json);
      response.ecode = envelope.ecode;
      if (envelope.ecode != 0) {
        failure = TextOf(envelope.data);
      } else if (!envelope.data.is_null()) {
        response.data = envelope.data.template get<T>();
      }
    } catch (const std::exception&) {
      response.ecode = kUnreadableAnswer;
      failure = json;
    }
    callback(response.ecode, failure, response.data);
  }

  static engine::Routine Request(std::string url, std::string data, HttpMethod method, TextCallback onRespond);
  static engine::Routine PostJson(std::string uri, std::string data, TextCallback onRespond);

 private:
  template <class T>
  static TextCallback Decoding(RecordCallback<T> callback) {
    return {nullptr, [callback](const std::string& answer) { OnJsonRespond(answer, callback); }};
  }
  /// Throws unless the text is a JSON object.
  static HttpResponse<Json> OpenEnvelope(const std::string& json);
  static std::string TextOf(const Json& data);
};

}  // namespace corvane
