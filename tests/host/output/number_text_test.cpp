// Floats are printed in the shortest text that reads back as the same float.
#include "host/output/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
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
  std::ostringstream out;
  WriteInteger(out, -2147483648LL);
  EXPECT_EQ(out.str(), "-2147483648");
}

}  // namespace
}  // namespace host::output
