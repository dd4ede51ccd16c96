/*
 * Reads, replaces, lists and sets aside files, and runs other programs, telling of failure through
 * return values. Whole-file writes go to a temporary file beside the target that is then renamed
 * over it. Kept files build on this with a second copy, which reading falls back to when the first
 * is damaged.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> flushToDisk = true;
/// A file being written is named after it, the writing thread and this.
constexpr std::string_view kTemporarySuffix = ".tmp";

// The system may take fewer bytes than it was given, so the rest is offered again; a call
// interrupted by a signal is simply repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// `mode` adds O_TRUNC or O_APPEND to the flags. A folder that cannot be made is not reported by
// itself, as opening the file then fails.
bool OpenAndWrite(const fs::path& path, int mode, std::string_view bytes, bool flush = flushToDisk) {
  constexpr mode_t kPermissions = 0666;
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, kPermissions);
  if (descriptor < 0) return false;
  const bool written = WriteAll(descriptor, bytes) && (!flush || fdatasync(descriptor) == 0);
  // Closes first, so that the descriptor is released even after a failed write; an error on
  // closing counts as a failure too.
  return close(descriptor) == 0 && written;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, uintmax_t maxBytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  file.read(bytes.data(), std::ssize(bytes));
  if (file.bad()) return std::nullopt;
  // The file may have shrunk since its size was taken. Reaching the end early does not set the bad
  // bit, so the bytes are cut to those that were read.
  bytes.resize(file.gcount());
  return bytes;
}

namespace {

bool Replace(const fs::path& path, std::string_view bytes, bool flush) {
  std::error_code error;
  // The size is compared first, so that only a file of equal length is read in full.
  if (fs::file_size(path, error) == bytes.size() && !error && ReadFile(path) == bytes) return true;
  // The thread's id keeps two threads that write the same file apart: thread 4711 writes
  // "save.dat.4711.tmp". Being in the same folder, it can be renamed over the target in one step.
  const fs::path temporary = path.string() + "." + std::to_string(gettid()) + std::string(kTemporarySuffix);
  // The rename comes only after every byte is written and, if asked for, flushed. The other way
  // round, a crash could leave the target's name on incomplete bytes.
  if (OpenAndWrite(temporary, O_TRUNC, bytes, flush) && rename(temporary.c_str(), path.c_str()) == 0) return true;
  RemoveFile(temporary);
  return false;
}

}  // namespace

bool WriteFile(const fs::path& path, std::string_view bytes) { return Replace(path, bytes, flushToDisk); }

bool AppendToFile(const fs::path& path, std::string_view bytes) { return OpenAndWrite(path, O_APPEND, bytes); }

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool FolderExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool RemoveFile(const fs::path& path) { return unlink(path.c_str()) == 0; }

void RemoveUnfinishedWrites(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".";
  for (const fs::path& file : ListFiles(path.parent_path())) {
    const std::string name = file.filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) continue;
    // The part between prefix and suffix: "4711" in "save.4711.tmp". For "save.tmp" the two
    // overlap and the length wraps round, which yields "tmp".
    const std::string_view writer =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kTemporarySuffix.size());
    // Only digits mark a temporary file of this very path. Cleaning up for "save" leaves
    // "save.old.4711.tmp" alone, as that belongs to "save.old".
    if (!writer.empty() && std::ranges::all_of(writer, [](char c) { return c >= '0' && c <= '9'; })) RemoveFile(file);
  }
}

std::optional<fs::path> SetAside(const fs::path& path) {
  std::error_code error;
  fs::path kept = path.string() + ".damaged";
  // Looks at a link itself and not its target, so that a dangling link also counts as a taken
  // name. With ".damaged" and ".damaged2" there, the next is ".damaged3".
  for (int copy = 2; fs::symlink_status(kept, error).type() != fs::file_type::not_found; ++copy) {
    kept = fmt::format("{}.damaged{}", path.string(), copy);
  }
  fs::rename(path, kept, error);
  if (error) return std::nullopt;
  return kept;
}

fs::path LastGoodCopy(const fs::path& path) { return path.string() + ".last"; }

// When the file itself cannot be written, the copy is not touched and keeps the earlier version.
bool WriteKept(const fs::path& path, std::string_view bytes) {
  // The file first: a kill before its copy is written leaves the file new and whole, which is read first. The copy is
  // only wanted once the file has come to harm later, by which time the system has long put it on the disk, so it is
  // not waited for: that would double the time that a save takes.
  return WriteFile(path, bytes) && Replace(LastGoodCopy(path), bytes, false);
}

std::optional<std::string> ReadKept(const fs::path& path, uintmax_t maxBytes,
                                    const std::function<bool(std::string_view)>& isSound) {
  const auto readSound = [&](const fs::path& file) -> std::optional<std::string> {
    std::error_code error;
    // A missing file is no damage, so it is passed over without a log entry.
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(file, maxBytes);
    if (bytes && isSound(*bytes)) return bytes;
    if (const auto kept = SetAside(file)) {
      LogError("{} is damaged. It is kept as {}.", file.string(), kept->string());
    } else {
      LogError("{} is damaged and cannot be set aside", file.string());
    }
    return std::nullopt;
  };
  RemoveUnfinishedWrites(path);
  RemoveUnfinishedWrites(LastGoodCopy(path));
  // The copy is looked at only when the file gave nothing, so a damaged copy goes unnoticed as
  // long as the file is sound.
  if (auto bytes = readSound(path)) return bytes;
  std::optional<std::string> copy = readSound(LastGoodCopy(path));
  if (copy) {
    LogWarning("{} is read from its last good version", path.string());
    // Only the file is written, as the copy already holds these bytes. The caller gets them even
    // when this fails.
    if (!WriteFile(path, *copy)) LogError("{} could not be written back from its last good version", path.string());
  }
  return copy;
}

std::vector<fs::path> ListFiles(const fs::path& folder, Subfolders subfolders) {
  std::vector<fs::path> files;
  std::error_code error;
  // An error ends the walk, and what was found up to then is still returned.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    // Must come before the iterator moves on, as that is when it would enter the folder.
    if (subfolders == Subfolders::Skip) entry.disable_recursion_pending();
    if (FileExists(entry->path())) files.push_back(entry->path());
  }
  // The file system lists entries in no particular order.
  std::ranges::sort(files);
  return files;
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  // Without flags, `*` also matches slashes and a leading dot.
  return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool RunProgram(const fs::path& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into `words`, which must not change from here until the program is started.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // The program is taken as a path and not looked up in PATH. Being ended by a signal counts as
  // failure, as does any exit status but 0.
  return posix_spawn(&child, words[0].c_str(), nullptr, nullptr, argv.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SetFlushToDisk(bool flush) { flushToDisk = flush; }

}  // namespace engine
