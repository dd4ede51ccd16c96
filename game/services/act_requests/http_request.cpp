/*
 * Builds the form text of an "act" request and the checksum inside it. appendPara sets the data,
 * and toJson joins it with the other fields, so a request that carries a record needs appendPara
 * before toJson.
 */
#include "game/services/act_requests/http_request.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "game/services/act_requests/http_util.h"
#include "game/services/act_requests/request_counters.h"

namespace Qel::Network {

void HttpRequest::appendPara(std::shared_ptr<const BaseRequestParam> reqParam) {
  ParamMem = std::move(reqParam);
  // A null record gives "[]", and a plain BaseRequestParam gives "[{}]".
  sb = "[" + (ParamMem ? ParamMem->generatePara() : "") + "]";
  setParameter(std::string(DATA), sb);
}

bool HttpRequest::setParameter(const std::string& key, std::string_view value) {
  try {
    // Encoding comes before the store, so a value that fails leaves the key's earlier value in
    // place.
    const std::string encoded = HttpUtil::UrlEncodeUnicode(value);
    _param[key] = encoded;
    return true;
  } catch (const std::invalid_argument& error) {
    engine::LogWarning("{}", error.what());
    return false;
  }
}

// Takes off the brackets that appendPara put on: "[{}]" gives "{}". Before appendPara has run sb
// is empty, and substr(1) would throw.
std::string HttpRequest::paramToJson() const { return sb.empty() ? "" : sb.substr(1, sb.size() - 2); }

std::string HttpRequest::toJson(HttpData_Completeness* httpDataCom) const {
  const std::string act = engine::ToText(Act);
  // Asked for once, so that the number field and the checksum carry the same number.
  const std::string number = engine::ToText(httpDataCom ? httpDataCom->getHttpRequestNo(*this) : 1);
  const std::string version = engine::ToText(_Version);
  const std::pair<std::string_view, std::string> fields[] = {
      {ACTION, act},
      {NO, number},
      {VERSION, version},
      {CRC, HashHttpRequest(act, version, sb, number, _PlatformId)},
      {UNIQUE_PLATFORM_ID, _PlatformId},
      {RESOURCE_VERSION, "1"},
      {CACHE, engine::ToText(RequestTypeToCache())},
      {DATA, sb},
  };
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(fmt::format("{}={}", name, value));
  return engine::Join(pairs, "&");
}

std::string HttpRequest::HashHttpRequest(const std::string& act, const std::string& version, const std::string& data,
                                         const std::string& number, const std::string& platformId) {
  // The order of the parts decides the checksum and differs from that of the form fields. Act 7,
  // version 2, data "[{}]", number 1 and platform "x" hash the text "72[{}]1x".
  return engine::Md5Hex(act + version + data + number + platformId);
}

}  // namespace Qel::Network
