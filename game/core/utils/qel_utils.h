#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
struct DateTime;
}

namespace Qel::Util {

/// The device clock, and small operations on texts and collections.
class Utils {
 public:
  /// Unix time less the offset that the device's zone had in 1970. Never compare it with `corvane::Utils::timestamp`.
  static int GetCurrentTimeUnix();
  /// The date and time that are that many seconds after the zone's own start of 1970.
  static engine::DateTime GetUnixDateTime(int64_t seconds);
  /// Seconds until local midnight.
  static int GetRemainingTimeOfTheDay();

  /// Calls the function if there is one, and otherwise gives its result type's default.
  template <class Function, class... Args>
  static auto SafeInvoke(const Function& function, Args&&... args) {
    using Result = decltype(function(std::forward<Args>(args)...));
    return function ? function(std::forward<Args>(args)...) : Result();
  }

  template <class T, class Range>
  static bool inArray(const T& element, const Range& sequence) {
    return std::ranges::find(sequence, element) != std::ranges::end(sequence);
  }

  /// Throws `QelException` when `flag`, which states the failure, is true.
  static void Assert(bool flag, std::string_view message);
  static bool checkJsonFormat(std::string_view text) { return text.starts_with('{') && text.ends_with('}'); }
  /// From "x,y,z", with plain or full-width commas; zero unless all three are there.
  static engine::Vec3 ToVector3(std::string_view text);
  /// Drops that many characters from each end.
  static std::string Sub(std::string_view text, int left, int right);
};

struct RegexHelper {
  /// Digits only, and at least one.
  static bool isWholeNumber(std::string_view text);
};

}  // namespace Qel::Util
