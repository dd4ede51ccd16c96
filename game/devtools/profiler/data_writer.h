#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct EffectReport;

/// Writes the profiler's reports as a table that a spreadsheet opens.
class DataWriter {
 public:
  static constexpr std::string_view kExtension = ".csv";

  /// Writes "<folder>/<fileName>.csv", one row per report under a row of column names. Throws when it cannot.
  static std::filesystem::path SaveTestPracticleData(const std::filesystem::path& folder, const std::string& fileName,
                                                     const std::vector<EffectReport>& reports);
};
