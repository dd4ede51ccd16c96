/*
 * Checks the settable clock, the reading of dates and the choice of a language from a locale name,
 * all with fixed inputs.
 */
#include <gtest/gtest.h>

#include "engine/platform/language.h"
#include "engine/platform/wall_clock.h"

namespace engine {
namespace {

constexpr double kLeapDayEvening = 1709249400;  // 2024-02-29 23:30 UTC.

TEST(WallClock, LocalTimeFollowsTheZone) {
  WallClock::Set(kLeapDayEvening);
  WallClock::SetZoneOffset(3600);
  WallClock::Advance(5);
  EXPECT_EQ(WallClock::UtcNow().ToText("yyyy_MM_dd HH:mm:ss"), "2024_02_29 23:30:05");
  // An hour ahead of UTC it is 00:30 on the first of March; hh counts twelve hours, so midnight
  // reads 12.
  EXPECT_EQ(WallClock::LocalNow().ToText("MMdd hh:mm"), "0301 12:30");
  EXPECT_EQ(WallClock::FromLocal(WallClock::LocalNow()), kLeapDayEvening + 5);
}

TEST(WallClock, ParsesDatesWithAndWithoutAZone) {
  // A date without a zone is read as UTC, and 07:30 at +08:00 is 23:30 the day before.
  for (const char* text : {"2024-02-29 23:30:00\n", "2024-02-29T23:30:00.000Z", "2024-03-01T07:30:00+08:00",
                           "Thu, 29 Feb 2024 23:30:00 GMT"}) {
    EXPECT_EQ(WallClock::Parse(text), kLeapDayEvening) << text;
  }
  for (const char* bad : {"", "HTTP error 500", "2024-13-01", "2024-02-29 soon"}) EXPECT_FALSE(WallClock::Parse(bad));
}

TEST(Language, ComesFromTheLocale) {
  // The region picks the Chinese script, and in a list the first locale decides.
  const std::pair<const char*, Language> cases[] = {{"C.UTF-8", Language::English},
                                                    {"pt_BR.UTF-8", Language::Portuguese},
                                                    {"zh_HK", Language::ChineseTraditional},
                                                    {"zh_CN:zh_TW", Language::ChineseSimplified},
                                                    {"xx_XX", Language::Unknown}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace engine
