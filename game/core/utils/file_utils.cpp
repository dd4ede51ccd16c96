/*
 * Finds files and folders by name and appends their paths to the caller's list, which is never
 * cleared here. The wildcard search goes through the engine's recursive listing, while the two
 * regex searches share `SearchMatching` and differ only in the kind of entry they accept.
 */
#include "game/core/utils/file_utils.h"

#include <regex>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace {

namespace fs = std::filesystem;

void SearchMatching(const fs::path& folder, const std::string& pattern, fs::file_type type, FileUtils::Paths& found) {
  try {
    const std::regex expression(pattern);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename();
      // The expression may match anywhere in the name, so "map" also accepts "bitmap.png"; use ^
      // and $ to match it whole.
      if (entry.status().type() == type && std::regex_search(name, expression)) found.push_back(entry.path());
    }
  } catch (const std::runtime_error& failure) {
    engine::LogInfo("The search of {} ended early: {}", folder.string(), failure.what());
  }
}

}  // namespace

void FileUtils::searchAllFiles(const fs::path& dirPath, const std::string& pattern, Paths& found) {
  for (const fs::path& file : engine::ListFiles(dirPath, engine::Subfolders::Include)) {
    if (engine::MatchesPattern(pattern, file.filename())) found.push_back(file);
  }
}

void FileUtils::searchMatchedFiles(const fs::path& dirPath, const std::string& regexPattern, Paths& found) {
  SearchMatching(dirPath, regexPattern, fs::file_type::regular, found);
}

void FileUtils::searchMatchedDirectory(const fs::path& dirPath, const std::string& regexPattern, Paths& found) {
  SearchMatching(dirPath, regexPattern, fs::file_type::directory, found);
}
