#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "game/core/local_data/data_object.h"

namespace Qel::Data {

/// Turns records into files and back, encrypting them on request with this install's salt.
class SharedPrefs {
 public:
  enum class Mode { Replace, Append };

  SharedPrefs();

  bool saveValue(const std::filesystem::path& path, const DataObject& save, bool encrypt, Mode mode) const;
  /// False when the file is missing, or unreadable, which is logged.
  bool loadValue(const std::filesystem::path& path, DataObject& record, bool decrypt) const;

  /// One record from each line that holds one.
  template <class Record>
  static std::vector<Record> loadValue(std::string_view memory) {
    std::vector<Record> records;
    for (const std::string& line : engine::Split(memory, '\n')) {
      try {
        records.emplace_back().FromJson(line);
      } catch (const std::exception&) {
        records.pop_back();
      }
    }
    return records;
  }

 private:
  std::string SharedSecret;
};

}  // namespace Qel::Data
