/*
 * Reads the device clock in several forms, and checks, cuts and parses small texts.
 */
#include "game/core/utils/qel_utils.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/platform/wall_clock.h"
#include "game/core/debug/qel_exception.h"

namespace Qel::Util {

using engine::WallClock;

int Utils::GetCurrentTimeUnix() { return static_cast<int>(WallClock::UnixSeconds() - WallClock::ZoneOffsetAt(0)); }

engine::DateTime Utils::GetUnixDateTime(int64_t seconds) {
  // Adds back the offset that `GetCurrentTimeUnix` takes off, so the two cancel out. With an
  // offset of 28800, a clock at 1000000 is reported as 971200 and turned back into 1000000 here.
  return engine::DateTime::FromSeconds(static_cast<double>(seconds + WallClock::ZoneOffsetAt(0)));
}

int Utils::GetRemainingTimeOfTheDay() {
  constexpr double kDaySeconds = 86'400;
  const engine::DateTime now = WallClock::LocalNow();
  const engine::DateTime lastMidnight{now.year, now.month, now.day};
  // At 23:59:30 this is 86400 - 86370 = 30, and at midnight exactly it is the full 86400.
  return static_cast<int>(lastMidnight.ToSeconds() + kDaySeconds - now.ToSeconds());
}

void Utils::Assert(bool flag, std::string_view message) {
  if (flag) throw QelException("obj is null." + std::string(message));
}

engine::Vec3 Utils::ToVector3(std::string_view text) {
  constexpr std::string_view kFullWidthComma = "\uFF0C";
  const std::vector<std::string> parts = engine::Split(engine::Replace(text, kFullWidthComma, ","), ',');
  if (parts.size() < 3) return {};
  const auto x = engine::ParseFloat(parts[0]), y = engine::ParseFloat(parts[1]), z = engine::ParseFloat(parts[2]);
  // One bad part makes the whole vector zero, unlike in `OrrinUtils::toVec3`: "1,x,3" gives (0, 0,
  // 0) here and (1, 0, 3) there.
  return x && y && z ? engine::Vec3(*x, *y, *z) : engine::Vec3();
}

std::string Utils::Sub(std::string_view text, int left, int right) {
  // Signed, so that dropping too much shows as a negative length instead of wrapping round.
  // "[abc]" with 1 and 1 leaves 5 - 1 - 1 = 3.
  const int length = static_cast<int>(text.size()) - left - right;
  if (left < 0 || right < 0 || length < 0) throw std::out_of_range("The text is shorter than what is to be dropped");
  return std::string(text.substr(left, length));
}

bool RegexHelper::isWholeNumber(std::string_view text) {
  // Signs, spaces and points are refused, but length is not limited, so a number that passes may
  // still overflow an `int`.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace Qel::Util
