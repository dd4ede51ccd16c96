#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day, in no particular zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  /// Both count from 1970-01-01 00:00 of the same zone.
  static DateTime FromSeconds(double seconds);
  double ToSeconds() const;

  /// 0 is Sunday.
  int DayOfWeek() const;
  /// 1 is the first of January.
  int DayOfYear() const;
  /// Fills "yyyy", "yy", "MM", "dd", "HH", "hh" (12-hour), "mm", "ss" and "fff"; the rest is copied.
  std::string ToText(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;
};

/// The device's date, time and zone. Safe on any thread.
class WallClock {
 public:
  /// Seconds since 1970-01-01 00:00 UTC.
  static double UnixSeconds();
  static DateTime UtcNow();
  static DateTime LocalNow();
  /// How many seconds the device's zone is ahead of UTC at a moment.
  static int ZoneOffsetAt(double unixSeconds);
  static DateTime ToLocal(double unixSeconds);
  static double FromLocal(const DateTime& local);
  /// The Unix seconds of "2024-05-01 12:30:00", its "T" and "/" forms, a bare date, or an HTTP date. UTC, unless an
  /// offset such as "+08:00" follows.
  static std::optional<double> Parse(std::string_view text);

  /// Stops the clock at a moment; from then on it moves only by Advance.
  static void Set(double unixSeconds);
  /// Moves a clock that was set, and leaves the real one alone.
  static void Advance(double seconds);
  static void SetZoneOffset(int seconds);
  /// Goes back to the device's own time and zone.
  static void Reset();
};

}  // namespace engine
