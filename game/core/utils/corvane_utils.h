#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace engine {
struct DateTime;
}

namespace corvane {

/// The server-adjusted clock, countdown texts and identifiers. Never compare this clock's stamps with those of
/// `Qel::Util::Utils::GetCurrentTimeUnix`.
class Utils {
 public:
  /// Seconds since 1970-01-01 UTC.
  static int timestamp();
  /// Days since then, so they change at 00:00 UTC.
  static int timestampDay();
  /// The stamp of a moment in the device's zone.
  static int mTimestamp(const engine::DateTime& local);
  /// The seconds that the device's wall clock shows since 2020-01-01 00:00.
  static double timestamp_DateTime();
  /// Follows the server's clock when it is five seconds or more away from the device's.
  static void SyncTime(std::string_view serverTimeISO8601);

  /// "01:02:03"; from an hour on, the seconds may be left out.
  static std::string ParseTimeSeconds(int t, bool hasSecond = true);
  /// "62:05".
  static std::string ParseTimeMinuteAndSeconds(int t);
  static std::string TimeSupply0(int n);

  static std::string Md5(std::string_view text);
  /// 24 hexadecimal digits: the time stamp, then two random numbers.
  static std::string NewObjectId();
  /// The writable data folder.
  static std::string streamingAssetsPath();

  /// Shuffles in place.
  template <class T>
  static std::vector<T>& RandomSortList(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
      std::swap(list[i], list[engine::Random::Range(0, i + 1)]);
    return list;
  }

  template <class T>
  static constexpr bool IsSimpleType() {
    if constexpr (requires(T optional) { optional.has_value(), *optional; }) {
      return IsSimpleType<typename T::value_type>();
    } else {
      return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
    }
  }
};

}  // namespace corvane
