#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A text that whoever runs the game may replace, such as a host or a pass phrase, with a line "name = value" in the
/// optional file "settings.txt" of the data folder. Declare it as a constant beside the code that reads it.
struct Setting {
  std::string_view name;
  std::string_view fallback = {};

  /// Safe on any thread.
  std::string Value() const;
  /// Holds over the file for the rest of the run.
  void Override(std::string_view value) const;
};

}  // namespace engine
