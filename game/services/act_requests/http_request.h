#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"

namespace Qel::Network {

class HttpData_Completeness;

enum class HttpRequestNo { Internal_Control = -1, Common_Http_Request = 1 };

/// The base of a request's parameter records.
class BaseRequestParam {
 public:
  virtual ~BaseRequestParam() = default;
  /// The record as JSON.
  virtual std::string generatePara() const { return "{}"; }
};

struct BaseHttpRequest {
  HttpRequestNo no = HttpRequestNo::Common_Http_Request;
};

/// A numbered "act" request, sent as one form text.
class HttpRequest : public BaseHttpRequest {
 public:
  static constexpr std::string_view ACTION = "act";
  static constexpr std::string_view NO = "no";
  static constexpr std::string_view VERSION = "v";
  static constexpr std::string_view CRC = "crc";
  static constexpr std::string_view UNIQUE_PLATFORM_ID = "upf";
  static constexpr std::string_view RESOURCE_VERSION = "rv";
  static constexpr std::string_view CACHE = "cache";
  static constexpr std::string_view DATA = "data";
  static constexpr std::string_view ERRORCODE = "errorCode";

  HttpRequest(int no, int swVersion, std::string platform, std::string urladd = {})
      : Act(no), Url(std::move(urladd)), _Version(swVersion), _PlatformId(std::move(platform)) {}

  /// Makes the record the request's data.
  void appendPara(std::shared_ptr<const BaseRequestParam> reqParam);
  /// Keeps the value URL-encoded; false when it cannot be.
  bool setParameter(const std::string& key, std::string_view value);
  /// The data without its brackets.
  std::string paramToJson() const;
  int RequestTypeToCache() const { return 0; }
  /// The form text. Without counters the request's number is 1.
  std::string toJson(HttpData_Completeness* httpDataCom) const;

  /// The checksum that the server compares.
  static std::string HashHttpRequest(const std::string& act, const std::string& version, const std::string& data,
                                     const std::string& number, const std::string& platformId);

  int Act;
  /// Empty for the client's base address.
  std::string Url;
  std::shared_ptr<const BaseRequestParam> ParamMem;
  engine::OrderedMap<std::string, std::string> _param;

 private:
  int _Version;
  std::string _PlatformId;
  std::string sb;
};

}  // namespace Qel::Network
