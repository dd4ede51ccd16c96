#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Writes one line to the log. Safe on any thread.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// An error fails any test or playtest that does not expect it.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Lines below this level reach the listeners but not the terminal.
void SetPrintedLogLevel(LogLevel level);

/// Hears every logged line, on the thread that logged it, for as long as it exists.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void Log(LogLevel, std::string_view);

  Handler handler;
};

}  // namespace engine
