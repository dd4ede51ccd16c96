#pragma once

#include <map>
#include <vector>

#include "game/core/local_data/data_object.h"

namespace Qel::Data {
class LocalIOManager;
}

namespace Qel::Network {

class HttpRequest;

struct HttpDataNoElement {
  int no = 0;
  int act = 0;
};

/// The request counters as they are stored.
class HttpData_No : public Data::DataObject {
 public:
  Relevant KindOfRelevant() const override { return Relevant::AccountRelevant; }
  std::string_view localFileName() const override { return "htn.bin"; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;

  std::vector<HttpDataNoElement> httpNo;
};

class HttpDataMgr {
 public:
  /// From act to number; empty when the file is missing or unreadable.
  static void load(const Data::LocalIOManager& store, std::map<int, int>& numbers);
  static void save(const Data::LocalIOManager& store, const std::vector<HttpDataNoElement>& records);
};

/// The next request number of each act.
class HttpData_Completeness {
 public:
  static constexpr int MAX_NO = 9999;

  explicit HttpData_Completeness(const Data::LocalIOManager& store) { HttpDataMgr::load(store, numbers); }

  /// An act starts at 1.
  int getHttpRequestNo(const HttpRequest& req);
  void incHttpRequestNo(const HttpRequest& req);

  void OnUnregister() { numbers.clear(); }
  void OnLogin() {}
  void OnDayChanged() {}
  void OnLevelChanged() {}

 private:
  std::map<int, int> numbers;
};

}  // namespace Qel::Network
