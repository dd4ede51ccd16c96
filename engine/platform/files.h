#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr uintmax_t kNoSizeLimit = std::numeric_limits<uintmax_t>::max();

/// All bytes of a file, or nothing when it cannot be read or holds more than `maxBytes`, which is looked at first.
std::optional<std::string> ReadFile(const std::filesystem::path& path, uintmax_t maxBytes = kNoSizeLimit);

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

/// Moves a damaged file or folder out of the way with its bytes, as "NAME.damaged", "NAME.damaged2" and so on, so that
/// neither the next write nor a later mishap destroys it. The name it now has, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

/// Where a kept file keeps its last good version: "NAME.last".
std::filesystem::path LastGoodCopy(const std::filesystem::path& path);
/// Writes a kept file and then its last good version, each replaced whole, so that a kill at any moment leaves at
/// least one of them whole, old or new. False when either failed.
bool WriteKept(const std::filesystem::path& path, std::string_view bytes);
/// Reads a kept file: its own bytes when `isSound` takes them, else those of its last good version, which are then
/// written back in its place. Each of the two that is there but unreadable, larger than `maxBytes` or refused is set
/// aside first. Nothing when neither is sound.
std::optional<std::string> ReadKept(const std::filesystem::path& path, uintmax_t maxBytes,
                                    const std::function<bool(std::string_view)>& isSound);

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
