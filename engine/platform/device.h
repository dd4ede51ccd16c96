#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/language.h"

namespace engine {

/// Who the program is. It says so before anything else runs.
struct AppIdentity {
  /// Names its folder in the user's data folder.
  std::string name;
  /// Its identifier in the stores.
  std::string identifier;
  std::string release;
  /// The file in the assets folder whose digest is part of the version.
  std::string installArchive;
};

/// What the game may know about the machine. Its tier probe is made for phones, so the figures are nominal ones that
/// put any desktop in the top tier, and the system's name carries no hyphenated version.
struct DeviceFacts {
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  std::string graphicsDevice = "Desktop graphics";
  int graphicsApiVersion = 3;  ///< The major version of OpenGL ES.
  int graphicsMemoryMb = 4096;
  int systemMemoryMb = 8192;
  int processorMhz = 3000;
  int processorCount = 4;
  Language language = Language::English;
  bool hasNotch = false;
};

class Device {
 public:
  /// The language comes from the user's locale. Tests change the facts to play another device.
  static DeviceFacts& Facts();
  static Language SystemLanguage() { return Facts().language; }
  /// Stable for this machine, and of no use to any other program.
  static std::string UniqueId();

  /// Set once, before the first use of the data folder, the unique id or the version.
  static void SetIdentity(AppIdentity identity);
  static const AppIdentity& Identity();
  /// The release number and a digest of the install archive, so that changed tables count as an update.
  static std::string AppVersion();

  /// A desktop has no vibrator and no store, so both are only logged.
  static void Vibrate(int64_t milliseconds);
  static void OpenLink(std::string_view url);
};

}  // namespace engine
