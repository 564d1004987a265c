// Floats are printed in the shortest text that reads back as the same float.
#include "host/output/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace host::output {
namespace {

std::string Text(float value) {
  std::ostringstream out;
  WriteFloat(out, value);
  return out.str();
}

float ReadBack(const std::string& text) {
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << text;
  EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
  return value;
}

TEST(NumberText, PrintsShortestText) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0"},     {1.0f, "1"},      {-2.5f, "-2.5"}, {0.1f, "0.1"},
               {612.0f, "612"}, {1e-7f, "1e-07"}, {-0.0f, "-0"},   {16777216.0f, "16777216"}};
  for (const auto& c : cases) EXPECT_EQ(Text(c.value), c.text);
}

TEST(NumberText, EveryFloatReadsBackBitForBit) {
  const float awkward[] = {FLT_MIN,     FLT_MAX,     -FLT_MAX, FLT_TRUE_MIN, 1.0f / 3.0f,
                           3.14159265f, 123456.789f, 0.3f,     16777217.0f,  1e38f};
  for (float v : awkward)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadBack(Text(v))), std::bit_cast<std::uint32_t>(v))
        << Text(v);
  // Bit patterns spread over the whole range, from a fixed linear congruential sequence.
  std::uint32_t bits = 12345;
  for (int i = 0; i < 20000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    const float v = std::bit_cast<float>(bits);
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBack(Text(v))), bits) << Text(v);
  }
}

TEST(NumberText, NonFiniteValuesBecomeNull) {
  EXPECT_EQ(Text(INFINITY), "null");
  EXPECT_EQ(Text(NAN), "null");
}

TEST(NumberText, IntegersAsTheyAre) {
  std::string text = "x";
  AppendInteger(text, -2147483648LL);
  EXPECT_EQ(text, "x-2147483648");
}

std::string Length(float value, std::optional<int> decimals) {
  std::string text;
  AppendLength(text, value, NumberFormat{decimals});
  return text;
}

TEST(NumberText, LengthsRoundedToTheDecimalsAsked) {
  const struct {
    float value;
    std::optional<int> decimals;
    const char* text;
  } cases[] = {
      {12.3456f, std::nullopt, "12.3456"},  // no decimals given: exact
      {1e-7f, std::nullopt, "1e-07"},
      {12.3456f, 2, "12.35"},
      {12.3456f, 0, "12"},
      {100.0f, 0, "100"},      // the zeros of an integer stay
      {100.0f, 3, "100"},      // the zeros after the point go
      {2.5f, 1, "2.5"},
      {0.125f, 2, "0.12"},     // the float is exactly 0.125: a tie, to even
      {-12.5f, 1, "-12.5"},
      {-0.001f, 2, "0"},       // rounds to zero: no sign
      {-0.0f, 3, "0"},
      {1e-7f, 9, "0.0000001"},
      {791.99994f, 3, "792"},  // what a y flip of a point near the page's top gives
  };
  for (const auto& c : cases)
    EXPECT_EQ(Length(c.value, c.decimals), c.text)
        << c.value << " to " << c.decimals.value_or(-1) << " decimals";
}

TEST(NumberText, RoundedLengthsFitAtTheExtremes) {
  const std::string longest = Length(-FLT_MAX, kMaxDecimals);
  EXPECT_EQ(longest.size(), 40u);  // the sign and 39 digits: no decimals are left
  EXPECT_EQ(ReadBack(longest), -FLT_MAX);
  EXPECT_EQ(Length(NAN, 2), "null");
}

}  // namespace
}  // namespace host::output
