/*
 * Makes a uniquely named folder under the system's temporary directory and points the engine's
 * data folder at it, with flushing to disk off. Both engine settings outlive the object; the
 * folder does not.
 */
#pragma once

#include <filesystem>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

/// Gives the game an empty data folder for as long as this exists.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    std::filesystem::create_directories(path);
    engine::SetDataFolder(path);
    engine::SetFlushToDisk(false);
  }
  ~TemporaryDataFolder() {
    std::error_code ignored;
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the process.
    std::filesystem::remove_all(path, ignored);
  }
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("brightvale-" + engine::NewGuid());
};
