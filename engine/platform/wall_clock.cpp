/*
 * Converts between Unix seconds, calendar fields and text, and supplies the time and zone, which
 * can be replaced by set ones. Four atomics hold the replacements; each value is stored before its
 * flag, so a thread that sees the flag also sees the value. Calendar fields are computed as if in
 * UTC, and a zone is applied by adding its offset to the seconds.
 */
#include "engine/platform/wall_clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/format.h"

namespace engine {
namespace {

std::atomic<bool> timeIsSet = false;
std::atomic<double> setTime = 0;
std::atomic<bool> zoneIsSet = false;
std::atomic<int> setZoneOffset = 0;

std::tm Calendar(double seconds) {
  // Rounds down, not toward zero: -0.5 becomes -1, which is 23:59:59 on 1969-12-31, and
  // FromSeconds adds the remaining 500 ms.
  const auto whole = static_cast<std::time_t>(std::floor(seconds));
  std::tm calendar{};
  gmtime_r(&whole, &calendar);
  return calendar;
}

/// What may follow a time: a fraction of a second, then a zone. Gives the seconds to add to reach UTC.
std::optional<double> ParseTail(const char* tail) {
  char* afterFraction = nullptr;
  // Only a dot starts a fraction, since strtod would also take the "+08" of a zone. ".25+08:00"
  // gives 0.25 - 28800 = -28799.75.
  const double fraction = *tail == '.' ? std::strtod(tail, &afterFraction) : 0;
  const std::string zone = Trim(afterFraction ? afterFraction : tail);
  if (zone.empty() || zone == "GMT" || zone == "UTC") return fraction;
  std::tm offset{};
  const char* end = strptime(zone.c_str(), "%z", &offset);
  if (!end || *end) return std::nullopt;
  return fraction - offset.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromSeconds(double seconds) {
  const std::tm c = Calendar(seconds);
  const int millisecond = static_cast<int>((seconds - std::floor(seconds)) * 1000);
  return {c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min, c.tm_sec, millisecond};
}

double DateTime::ToSeconds() const {
  std::tm calendar = {
      .tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  // timegm carries fields that are out of range, so 32 January counts as 1 February.
  return static_cast<double>(timegm(&calendar)) + millisecond / 1000.0;
}

int DateTime::DayOfWeek() const { return Calendar(ToSeconds()).tm_wday; }

int DateTime::DayOfYear() const { return Calendar(ToSeconds()).tm_yday + 1; }

std::string DateTime::ToText(std::string_view pattern) const {
  // "yyyy" must come before "yy", which would otherwise fill it twice. "hh" turns hour 0 into 12
  // and hour 13 into 1.
  const std::pair<std::string_view, int> fields[] = {{"yyyy", year}, {"yy", year % 100}, {"MM", month},
                                                     {"dd", day},    {"HH", hour},       {"hh", (hour + 11) % 12 + 1},
                                                     {"mm", minute}, {"ss", second},     {"fff", millisecond}};
  std::string text(pattern);
  for (const auto& [name, value] : fields) {
    text = Replace(text, name, engine::ToText(value, std::string(name.size(), '0')));
  }
  return text;
}

double WallClock::UnixSeconds() {
  if (timeIsSet) return setTime;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime WallClock::UtcNow() { return DateTime::FromSeconds(UnixSeconds()); }

DateTime WallClock::LocalNow() { return ToLocal(UnixSeconds()); }

int WallClock::ZoneOffsetAt(double unixSeconds) {
  if (zoneIsSet) return setZoneOffset;
  const auto moment = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&moment, &local);
  return static_cast<int>(local.tm_gmtoff);
}

DateTime WallClock::ToLocal(double unixSeconds) {
  return DateTime::FromSeconds(unixSeconds + ZoneOffsetAt(unixSeconds));
}

double WallClock::FromLocal(const DateTime& local) {
  const double seconds = local.ToSeconds();
  // The offset hangs on the moment sought, so it is estimated first. Where a zone goes from +1 h
  // to +2 h at 01:00 UTC, 01:30 local on that day first gets +2 h, hence 23:30 UTC, where +1 h
  // holds; the result is 00:30 UTC.
  return seconds - ZoneOffsetAt(seconds - ZoneOffsetAt(seconds));
}

std::optional<double> WallClock::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  for (const char* form : {"%Y-%m-%d %T", "%Y-%m-%dT%T", "%Y/%m/%d %T", "%m/%d/%Y %T", "%a, %d %b %Y %T", "%Y-%m-%d %R",
                           "%Y-%m-%d", "%Y/%m/%d"}) {
    std::tm calendar{};
    const char* tail = strptime(trimmed.c_str(), form, &calendar);
    // A form counts only if ParseTail accepts all that is left of the text; otherwise the next is
    // tried.
    if (const auto adjustment = tail ? ParseTail(tail) : std::nullopt) return timegm(&calendar) + *adjustment;
  }
  return std::nullopt;
}

void WallClock::Set(double unixSeconds) {
  setTime = unixSeconds;
  timeIsSet = true;
}

void WallClock::Advance(double seconds) { setTime += seconds; }

void WallClock::SetZoneOffset(int seconds) {
  setZoneOffset = seconds;
  zoneIsSet = true;
}

void WallClock::Reset() { timeIsSet = zoneIsSet = false; }

}  // namespace engine
