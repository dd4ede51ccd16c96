/*
 * Keeps a request number for each act in memory, and converts such numbers to and from JSON for a
 * local file. `HttpData_Completeness` fills its map through `load` when it is built. Reading or
 * stepping a number then changes only the map, while `save` writes the list that its caller hands
 * over.
 */
#include "game/services/act_requests/request_counters.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_fields.h"
#include "engine/platform/files.h"
#include "game/core/local_data/local_io_manager.h"
#include "game/services/act_requests/http_request.h"

namespace Qel::Network {

using Json = nlohmann::ordered_json;

std::string HttpData_No::ToJson() const {
  Json records = Json::array();
  for (const HttpDataNoElement& record : httpNo) records.push_back({{"no", record.no}, {"act", record.act}});
  return Json{{"httpNo", records}}.dump();
}

void HttpData_No::FromJson(std::string_view text) {
  // The list is built aside, so a parse that throws leaves `httpNo` as it was.
  std::vector<HttpDataNoElement> read;
  for (const Json& record : Json::parse(text).value("httpNo", Json::array())) {
    read.push_back({.no = engine::IntegerField(record, "no", 0), .act = engine::IntegerField(record, "act", 0)});
  }
  httpNo = std::move(read);
}

void HttpDataMgr::load(const Data::LocalIOManager& store, std::map<int, int>& numbers) {
  numbers.clear();
  if (!engine::FileExists(store.generatePath(HttpData_No()))) return;
  const auto stored = store.ReadFromLocalFileSystem<HttpData_No>(HttpData_No::AES_ENCRYPT);
  if (!stored) return;
  for (const HttpDataNoElement& record : stored->httpNo) {
    // A number that the counter could never have reached would overflow on its next step.
    if (record.no >= 0 && record.no < HttpData_Completeness::MAX_NO) numbers[record.act] = record.no;
  }
}

void HttpDataMgr::save(const Data::LocalIOManager& store, const std::vector<HttpDataNoElement>& records) {
  HttpData_No stored;
  stored.httpNo = records;
  store.WriteToLocalFileSystem(stored, HttpData_No::AES_ENCRYPT);
}

int HttpData_Completeness::getHttpRequestNo(const HttpRequest& req) {
  // The 1 is stored as well, so the first step after this gives 2.
  return numbers.try_emplace(req.Act, 1).first->second;
}

void HttpData_Completeness::incHttpRequestNo(const HttpRequest& req) {
  int& number = numbers[req.Act];
  // Numbers stay within 0 to 9998, as 9998 steps to 0. An act not seen before enters as 0 and
  // steps to 1.
  number = (number + 1) % MAX_NO;
}

}  // namespace Qel::Network
