/*
 * Wraps a message in a rich-text colour tag and logs it at the chosen level. Both public calls end
 * in one writer, whose body is empty without DEBUG.
 */
#pragma once

#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Qel::Util {

/// Coloured log lines that exist only in builds that define DEBUG.
class DebugEx {
 public:
  static constexpr std::string_view RED = "red", GREEN = "green", YELLOW = "yellow", PURPLE = "purple";

  static void Log(std::string_view message, std::string_view color) { Write(engine::LogLevel::Info, message, color); }
  static void LogError(std::string_view message, std::string_view color) {
    Write(engine::LogLevel::Error, message, color);
  }

 private:
  static void Write(engine::LogLevel level, std::string_view message, std::string_view color) {
#ifdef DEBUG
    // The colour goes into the tag as it is, so another name that the log display knows works too.
    engine::Log(level, engine::Format("<color={0}>{1}</color>", color, message));
#endif
  }
};

}  // namespace Qel::Util
