#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "game/services/local_sdk/local_sdk.h"

/// Notes the game's calls of the advertising and analytics SDK, as "method(arguments)".
class SdkCalls {
 public:
  /// The calls since the last time.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

 private:
  std::vector<std::string> calls;
  engine::LogListener listener{[this](engine::LogLevel, std::string_view line) {
    constexpr std::string_view kPrefix = com::tessro::LocalSdk::kLogPrefix;
    if (line.starts_with(kPrefix)) calls.emplace_back(line.substr(kPrefix.size()));
  }};
};
