#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// All bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file whole, so that a crash leaves either its old or its new bytes. Makes missing folders, and leaves a
/// file that already holds these bytes untouched. False when it failed; reporting that is up to the caller.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a file, making it and its folders when missing.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);
/// True when there was a file to remove.
bool RemoveFile(const std::filesystem::path& path);
/// Removes what writes of that file left behind when the process that made them was killed. Call it before anything
/// writes the file.
void RemoveUnfinishedWrites(const std::filesystem::path& path);

enum class Subfolders { Skip, Include };

/// The files of a folder, sorted; none when it is missing.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             Subfolders subfolders = Subfolders::Skip);

/// Whether a file name matches a pattern as the shell reads one: `*`, `?` and `[...]`.
bool MatchesPattern(const std::string& pattern, const std::string& name);

/// Runs a program with those arguments and waits for it to end: true when it ran and succeeded.
bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

/// Off, written files still survive a killed process but not a power cut. For throw-away folders.
void SetFlushToDisk(bool flush);

}  // namespace engine
