/*
 * Puts the input in place as the preferences file, loads it and reads a value of each type, then
 * checks that a string written on top survives a reload. The data folder is set once per process
 * and named by its ID, so parallel runs do not share a file.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "tools/fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::PlantSeed(*argc, *argv, "preferences.txt", "i\tlevel\t3\nf\tvolume\t0.5\ns\tname\tA%09B%0A%25\n");
  return 0;
}

// Whatever the file holds, the values read from it can be read and written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("preferences-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    engine::SetFlushToDisk(false);
    engine::SetDataFolder(path);
    return path;
  }();
  engine::WriteFile(folder / "preferences.txt", {reinterpret_cast<const char*>(data), size});
  engine::Preferences::Reload();
  engine::Preferences::GetInt("level");
  engine::Preferences::GetFloat("volume");
  engine::Preferences::GetString("name");
  // Holds a tab, a line break and a percent sign, which the seed spells as %09, %0A and %25.
  engine::Preferences::SetString("name", "written\tback\n%");
  engine::Preferences::Reload();
  if (engine::Preferences::GetString("name") != "written\tback\n%") __builtin_trap();
  return 0;
}
