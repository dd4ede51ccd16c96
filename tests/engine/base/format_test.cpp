/*
 * Values are turned into text by style, placed into patterns and parsed back from text. The tables
 * and patterns fix the edge cases: rounding, signs, padding, faulty placeholders and input that is
 * not a number.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, StylesNumbers) {
  // Halves round away from zero on the decimal digits: 1.005f is stored slightly below 1.005 and
  // still gives 1.01. A value that rounds to zero loses its minus, and text ignores a number
  // style.
  const struct {
    FormatArgument value;
    std::string_view style, expected;
  } cases[] = {
      {0.1f, "", "0.1"},      {1 / 3.0f, "", "0.3333333"},  {-0.0f, "", "0"},
      {1e7f, "", "1E+07"},    {true, "", "True"},           {7, "D2", "07"},
      {-7, "d2", "-07"},      {123, "D2", "123"},           {0, "D2", "00"},
      {0.25f, "F1", "0.3"},   {1.005f, "F2", "1.01"},       {-0.01f, "F1", "0.0"},
      {9.96f, "f1", "10.0"},  {1234567, "N0", "1,234,567"}, {-999, "N0", "-999"},
      {5, "00", "05"},        {2.0f, "0.0", "2.0"},         {2.5f, "0.##", "2.5"},
      {2.0f, "0.##", "2"},    {0.5f, "0%", "50%"},          {255, "X4", "00FF"},
      {"text", "D2", "text"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.style), c.expected) << c.style;
}

TEST(Format, FillsPlaceholdersAndLeavesFaultyOnes) {
  EXPECT_EQ(Format("{1:D2}:{0:D2} {1}", 5, 3), "03:05 3");
  // Doubled braces give single ones, and the filled-in "{1}" is not read as a placeholder again.
  // Width 3 pads on the left, -3 on the right.
  EXPECT_EQ(Format("{{{0}}} [{1,3}|{1,-3}]", std::string("{1}"), 1), "{{1}} [  1|1  ]");
  EXPECT_EQ(Format("{2} {x} {0", 1), "{2} {x} {0");
}

TEST(Format, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150);
  // The last entry is one more than the largest 32-bit int, so overflow is refused and not
  // wrapped.
  for (const char* bad : {"", "+", "+-1", "12x", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace engine
