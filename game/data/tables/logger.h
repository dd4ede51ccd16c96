#pragma once

#include <fmt/format.h>

#include <memory>
#include <string_view>
#include <vector>

namespace gridloom {

enum class LogLevel { Debug, Info, Warnning, Error };

/// Somewhere that the tables' log lines can go.
class LogTarget {
 public:
  virtual ~LogTarget() = default;
  virtual void WriteLog(LogLevel level, std::string_view message) {}
};

class DebuggerTarget : public LogTarget {};

/// Hears of failed look-ups. The game probes for rows that may not exist, so it adds no target and misses are silent.
class Logger {
 public:
  void AddTarget(std::shared_ptr<LogTarget> target) { targets.push_back(std::move(target)); }

  void WriteLine(LogLevel level, std::string_view message) const {
    for (const auto& target : targets) target->WriteLog(level, message);
  }

  template <class... Args>
  void ErrorLine(std::string_view format, const Args&... args) const {
    WriteLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

 private:
  std::vector<std::shared_ptr<LogTarget>> targets;
};

}  // namespace gridloom
