/*
 * Answers where the program writes its data and where it reads its assets. Both paths sit in one
 * shared object behind one mutex; the data folder is worked out and created at the first request,
 * unless a setter came first.
 */
#include "engine/platform/folders.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/platform/device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
  std::mutex mutex;
  fs::path data;
  fs::path assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
};

// Never destroyed, because files are still written while statics go.
Folders& TheFolders() {
  static Folders& folders = *new Folders;
  return folders;
}

fs::path UserDataFolder() {
  // A relative XDG_DATA_HOME is passed over, so the folder does not depend on where the program
  // was started.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) return data;
  const char* home = std::getenv("HOME");
  return (home ? fs::path(home) : fs::current_path()) / ".local/share";
}

fs::path Made(const fs::path& folder) {
  std::error_code ignored;
  // Failure to create does not throw; the path is returned all the same, made absolute so that a
  // later change of working directory cannot move it.
  fs::create_directories(folder, ignored);
  return fs::absolute(folder);
}

}  // namespace

fs::path DataFolder() {
  Folders& folders = TheFolders();
  const std::lock_guard lock(folders.mutex);
  if (folders.data.empty()) {
    const std::string& name = Device::Identity().name;
    if (name.empty()) throw std::logic_error("The data folder is asked for before the program has said its name");
    folders.data = Made(UserDataFolder() / name);
  }
  return folders.data;
}

void SetDataFolder(const fs::path& folder) {
  const std::lock_guard lock(TheFolders().mutex);
  TheFolders().data = Made(folder);
}

fs::path AssetsFolder() {
  const std::lock_guard lock(TheFolders().mutex);
  return TheFolders().assets;
}

void SetAssetsFolder(const fs::path& folder) {
  const std::lock_guard lock(TheFolders().mutex);
  TheFolders().assets = folder;
}

}  // namespace engine
