#pragma once

#include <filesystem>
#include <optional>

#include "game/core/local_data/shared_prefs.h"

namespace Qel::Data {

/// The store of small local records. It logs failures, and callers carry on.
class LocalIOManager {
 public:
  /// The first call decides the device folder.
  static LocalIOManager& getInstance(const std::filesystem::path& basePath);

  /// Nothing when the record's file is missing or unreadable.
  template <class Record>
  std::optional<Record> ReadFromLocalFileSystem(bool decrypto) const {
    Record record;
    return prefs.loadValue(generatePath(record), record, decrypto) ? std::optional(std::move(record)) : std::nullopt;
  }
  bool WriteToLocalFileSystem(const DataObject& toBeSaved, bool crypto) const;
  bool AppendToLocalFileSystem(const DataObject& toBeSaved, bool crypto) const;

  std::filesystem::path generatePath(const DataObject& record) const;

  /// While it is empty, the account's records lie in the device folder too.
  std::filesystem::path AccountPath;
  std::filesystem::path NonAccountPath;

 private:
  explicit LocalIOManager(std::filesystem::path basePath) : NonAccountPath(std::move(basePath)) {}

  SharedPrefs prefs;
};

}  // namespace Qel::Data
