/*
 * Tests the number-text helpers on their own, without a toolkit. FormatFixed rounds the shortest
 * decimal text of a double half away from zero, shows every integer digit, and never shows a minus
 * sign on a value that rounds to zero. ParseNumber accepts only finite plain decimal numbers,
 * optionally surrounded by whitespace. RoundToDecimals, RoundToInt32 and ToFloat are checked at
 * halves and at the limits of their target types, where the results saturate instead of
 * overflowing.
 */
#include "host/dialog/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace host::dialog {
namespace {

// One FormatFixed call: the value, the number of decimals, and the exact text expected.
struct FormatCase {
  double value;
  int decimals;
  const char* text;
};

// Lets gtest name each case in failure output.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " with " << c.decimals << " decimals";
}

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, ShowsTheShortestDecimalRoundedHalfAwayFromZero) {
  EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

// 1.005 is stored slightly below 1.005, yet its shortest text "1.005" rounds half up to "1.01". In
// the same way, 9.995 carries into a new digit: "10.00". -0.001 and -0.0 both give "0.00" with no
// sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(
        FormatCase{12.345, 2, "12.35"}, FormatCase{-12.345, 2, "-12.35"},
        FormatCase{1.005, 2, "1.01"}, FormatCase{0.125, 2, "0.13"}, FormatCase{9.995, 2, "10.00"},
        FormatCase{99.5, 0, "100"}, FormatCase{2.5, 0, "3"}, FormatCase{-2.5, 0, "-3"},
        FormatCase{-0.001, 2, "0.00"}, FormatCase{-0.0, 2, "0.00"}, FormatCase{0, 0, "0"},
        FormatCase{123, 3, "123.000"}, FormatCase{7.1, 2, "7.10"},
        // a float set by a plug-in: its exact value rounds, not its float text
        FormatCase{double{1.005f}, 2, "1.00"}, FormatCase{double{12.345f}, 2, "12.35"},
        FormatCase{1e20, 1, "100000000000000000000.0"}, FormatCase{5e-324, 3, "0.000"}));

// DBL_MAX has 309 integer digits. With a point and kMaxPrecision decimals the text is 309 + 1 +
// kMaxPrecision characters long. With 0 decimals there is no point, and the minus sign makes 310.
// The expected text for -5e-324 has 15 decimals, which is kMaxPrecision, and it carries no sign.
TEST(FormatFixed, FitsTheLongestDoubles) {
  const std::string largest = FormatFixed(DBL_MAX, kMaxPrecision);
  EXPECT_EQ(largest.size(), 309u + 1 + kMaxPrecision);
  EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
  EXPECT_EQ(FormatFixed(-DBL_MAX, 0).size(), 310u);
  EXPECT_EQ(FormatFixed(-5e-324, kMaxPrecision), "0.000000000000000");
}

// Leading and trailing whitespace, a leading plus sign, an exponent and a missing leading zero are
// all accepted.
TEST(ParseNumber, TakesDecimalNumbersWithSpacesAndPlus) {
  const std::pair<const char*, double> cases[] = {{"12.5", 12.5}, {"  7.25\t", 7.25}, {"+3", 3},
                                                  {"-4", -4},     {"1e2", 100},       {".5", 0.5}};
  for (const auto& [text, value] : cases) {
    const auto parsed = ParseNumber(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
}

// Refused are: empty or blank text, trailing junk, a comma as decimal point, doubled or detached
// signs, inf and nan, an exponent that overflows a double, and hex.
TEST(ParseNumber, RefusesAnythingElse) {
  for (const char* text : {"", " ", "abc", "12abc", "1,5", "+-3", "++3", "- 3", "inf", "-inf",
                           "nan", "1e999", "0x10"}) {
    EXPECT_FALSE(ParseNumber(text)) << text;
  }
}

// -0.004 rounds to zero. EXPECT_EQ treats -0.0 as equal to 0.0, so the sign of that zero is not
// checked. DBL_MAX comes back unchanged rather than overflowing.
TEST(RoundToDecimals, GivesTheValueThatIsShown) {
  EXPECT_EQ(RoundToDecimals(12.345, 2), 12.35);
  EXPECT_EQ(RoundToDecimals(-0.004, 2), 0.0);
  EXPECT_EQ(RoundToDecimals(2.5, 0), 3.0);
  EXPECT_EQ(RoundToDecimals(DBL_MAX, 2), DBL_MAX);
}

TEST(RoundToInt32, RoundsHalvesAwayFromZeroAndSaturates) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const std::pair<double, std::int32_t> cases[] = {{2.5, 3},
                                                   {-2.5, -3},
                                                   {2.4999, 2},
                                                   {-0.4, 0},
                                                   {2147483646.6, kMax},
                                                   {2147483647.4, kMax},
                                                   {-2147483648.6, kMin},
                                                   {1e30, kMax},
                                                   {-1e30, kMin},
                                                   {kInf, kMax},
                                                   {-kInf, kMin},
                                                   {std::nan(""), 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt32(value), expected) << value;
}

// Values beyond the float range clamp to ±FLT_MAX instead of becoming infinity. In-range values
// convert like a float cast.
TEST(ToFloat, SaturatesBeyondTheFloatRange) {
  EXPECT_EQ(ToFloat(1e300), FLT_MAX);
  EXPECT_EQ(ToFloat(-1e300), -FLT_MAX);
  EXPECT_EQ(ToFloat(0.1), 0.1f);
}

}  // namespace
}  // namespace host::dialog
