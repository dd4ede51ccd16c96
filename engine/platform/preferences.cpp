/*
 * Keeps typed values in a sorted map and mirrors it to one text file. Each access goes through
 * CurrentStore, which loads the file at first use and again whenever the data folder has changed;
 * a change to the map rewrites the whole file. Nothing is locked here, so calls must stay on one
 * thread.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <variant>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/failed_writes.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

// The file has one line for each value, so that damage costs only the lines it touches:
// the type ("i", "f" or "s"), the key and the value, separated by tabs.

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr std::string_view kFileName = "preferences.txt";
// Save picks a letter by the variant's index, so the letters must stand in the order of Value's
// types: int, float, string.
constexpr std::string_view kTypeLetters = "ifs";
/// Far more than the game keeps there.
constexpr uintmax_t kMaxBytes = 4 << 20;

std::string Escape(std::string_view text) {
  // "%" goes first, or the "%" of a fresh "%09" would be escaped again. The text "%09" is written
  // as "%2509", and Unescape, which undoes "%25" last, gives "%09" back.
  return Replace(Replace(Replace(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
  return Replace(Replace(Replace(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

std::optional<Value> ParseValue(std::string_view type, std::string_view text) {
  if (type == "i") return ParseInt(text);
  if (type == "f") return ParseFloat(text);
  if (type == "s") return Unescape(text);
  return std::nullopt;
}

struct Store;
Store& CurrentStore();

struct Store {
  std::filesystem::path folder;
  std::map<std::string, Value, std::less<>> values;

  void Load() {
    folder = DataFolder();
    values.clear();
    const std::filesystem::path file = folder / kFileName;
    const std::optional<std::string> text = ReadFile(file, kMaxBytes);
    // A missing file is no damage, as on a first run. The link itself is looked at, so one that
    // leads nowhere counts as damaged.
    bool damaged = !text && std::filesystem::symlink_status(file).type() != std::filesystem::file_type::not_found;
    std::vector<std::string> lines = Split(text.value_or(""), '\n');
    // Save ends each line with a newline, so the last piece is empty in a whole file. Anything
    // else is dropped even if it would parse, since "12" may be the start of "123".
    damaged |= !lines.back().empty();  // A line that was cut short.
    lines.pop_back();
    for (const std::string& line : lines) {
      const std::vector<std::string> fields = Split(line, '\t');
      if (const auto value = fields.size() == 3 ? ParseValue(fields[0], fields[2]) : std::nullopt) {
        values[Unescape(fields[1])] = *value;
      } else {
        LogWarning("Skipped a damaged line of {}", kFileName);
        damaged = true;
      }
    }
    if (!damaged) return;
    // Kept as it was, and written anew with what could be read.
    const std::optional<std::filesystem::path> kept = SetAside(file);
    LogWarning("{} is damaged. It is kept as {}.", file.string(), kept.value_or(file).string());
    Save();
  }

  void Save() const {
    std::string text;
    for (const auto& [key, value] : values) {
      const std::string written = std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
      text += fmt::format("{}\t{}\t{}\n", kTypeLetters[value.index()], Escape(key), Escape(written));
    }
    const bool written = WriteFile(folder / kFileName, text);
    if (!written) LogError("Cannot write {}", (folder / kFileName).string());
    // Reported on success too. The callback looks the store up anew, and so saves what it holds by
    // then.
    FailedWrites::Report(kFileName, written, [] { CurrentStore().Save(); });
  }
};

Store& CurrentStore() {
  static Store& store = *new Store;
  if (store.folder != DataFolder()) store.Load();
  return store;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const Store& store = CurrentStore();
  const auto found = store.values.find(key);
  // get_if gives null for another type, so a stored int 3 read as a float yields the fallback.
  const T* value = found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  Store& store = CurrentStore();
  const auto [entry, added] = store.values.try_emplace(std::string(key), value);
  // An equal value of the same type causes no write; the same number stored as another type does.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  store.Save();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::Has(std::string_view key) { return CurrentStore().values.contains(key); }

void Preferences::Remove(std::string_view key) {
  Store& store = CurrentStore();
  if (store.values.erase(std::string(key)) > 0) store.Save();
}

void Preferences::RemoveAll() {
  Store& store = CurrentStore();
  store.values.clear();
  store.Save();
}

void Preferences::Reload() { CurrentStore().Load(); }

}  // namespace engine
