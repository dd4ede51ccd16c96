#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/tables/table_data.h"

namespace engine {
class Routine;
}

/// Loads the table file and keeps the tables for the life of the process.
class DataManager {
 public:
  static DataManager& Instance();

  /// The folder that the install copy fills.
  static std::filesystem::path DefaultPath();

  /// Decodes the bytes of a table file. Gives null when the header is refused, and throws when the body is malformed.
  static std::unique_ptr<corvane::TableData> Stream2Config(std::string_view bytes);

  /// Decodes a file in `DefaultPath` at once. Also throws when it cannot be read.
  static std::unique_ptr<corvane::TableData> LoadDataByFile(std::string_view fileName);

  /// Fills `csvData` and runs `callback`. When the file is missing or damaged it logs why and runs `onFailure`
  /// instead, with a message for the player.
  engine::Routine GetTableData(std::function<void()> callback,
                               std::function<void(const std::string& message)> onFailure = {});

  /// Fills `csvData` at once.
  void InitData();

  /// Null until a load succeeds.
  std::unique_ptr<corvane::TableData> csvData;
  float downloadProgress = 0;
  /// The share of `downloadProgress` that reading the file counts for; decoding is the rest.
  float downloadPercent = 0.9f;
};

/// The loaded tables, as in `Tables().GetLevelByID(id)`. Throws while there are none.
const corvane::TableData& Tables();
