/*
 * Looks a setting up in three places: overrides made in this run, the data folder's settings.txt,
 * then the fallback in the code. One store behind a mutex serves every Setting.
 */
#include "engine/platform/settings.h"

#include <map>
#include <mutex>

#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct Store {
  std::mutex mutex;
  std::filesystem::path folder;
  Values fromFile;
  Values overrides;
};

Store& TheStore() {
  static Store& store = *new Store;
  return store;
}

Values ReadSettings(const std::filesystem::path& folder) {
  Values values;
  for (const std::string& line : Split(ReadFile(folder / "settings.txt").value_or(""), '\n')) {
    const size_t equals = line.find('=');
    // The first "=" divides, so "key = a=b" gives "a=b". A later line for the same name wins, and
    // an empty value still counts as found.
    if (equals != std::string::npos) values[Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
  }
  return values;
}

}  // namespace

std::string Setting::Value() const {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  // The file is read only when the folder differs from the last one, so edits during a run go
  // unseen; overrides outlast the change.
  if (const std::filesystem::path folder = DataFolder(); folder != store.folder) {
    store.folder = folder;
    store.fromFile = ReadSettings(folder);
  }
  for (const Values* values : {&store.overrides, &store.fromFile}) {
    if (const auto found = values->find(name); found != values->end()) return found->second;
  }
  return std::string(fallback);
}

void Setting::Override(std::string_view value) const {
  const std::lock_guard lock(TheStore().mutex);
  TheStore().overrides[std::string(name)] = value;
}

}  // namespace engine
