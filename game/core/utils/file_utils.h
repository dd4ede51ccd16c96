#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Searches that add what they find to a list. Any failure just ends the search.
struct FileUtils {
  using Paths = std::vector<std::filesystem::path>;

  /// At all depths, by a pattern with "*" and "?".
  static void searchAllFiles(const std::filesystem::path& dirPath, const std::string& pattern, Paths& found);
  /// Directly in the folder.
  static void searchMatchedFiles(const std::filesystem::path& dirPath, const std::string& regexPattern, Paths& found);
  static void searchMatchedDirectory(const std::filesystem::path& dirPath, const std::string& regexPattern,
                                     Paths& found);
};
