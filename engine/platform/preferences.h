#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small named values kept in the data folder. Every change is written at once, so none is lost to a kill. A value
/// read as another type than it was stored with gives the fallback. Main thread only.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);
  static void RemoveAll();

  /// Reads the file again, as a new run would.
  static void Reload();
};

}  // namespace engine
