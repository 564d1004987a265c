// The comparison of two builds' documents: exact for everything but fractional numbers.
#include <gtest/gtest.h>

#include "document_compare.h"

namespace platform_test {
namespace {

using nlohmann::json;

// One row: both documents, the differences expected, and how many unequal numbers should pass as
// within tolerance.
struct CompareCase {
  const char* expected;
  const char* actual;
  std::size_t differences;
  int withinTolerance;
};

// 0.25 vs 0.2500001 differ by 1e-7, far inside the tolerance. 100.0 vs 100.01 differ by 0.01,
// above 1e-3 + 1e-5 * 100.01 ≈ 0.002. The array-against-object row is one type mismatch at /a.
const CompareCase kCases[] = {
    {R"({"a": [1.5, 2], "b": "x"})", R"({"a": [1.5, 2], "b": "x"})", 0, 0},
    // A last-bit difference of a coordinate, and one of a colour component.
    {R"({"p": [468.35095, 0.25]})", R"({"p": [468.35098, 0.2500001]})", 0, 2},
    {R"({"p": 612})", R"({"p": 612.0004})", 0, 1},
    {R"({"p": [100.0]})", R"({"p": [100.01]})", 1, 0},
    {R"({"n": 3})", R"({"n": 4})", 1, 0},  // integers are counts and codes: exact
    {R"({"kind": "rgb"})", R"({"kind": "gray"})", 1, 0},
    {R"({"closed": true})", R"({"closed": false})", 1, 0},
    {R"({"art": [1, 2]})", R"({"art": [1]})", 1, 0},
    {R"({"a": 1, "b": 2})", R"({"a": 1, "c": 2})", 2, 0},
    {R"({"a": [1]})", R"({"a": {"0": 1}})", 1, 0},
};

TEST(DocumentCompare, ExactButForFractionalNumbersWithinTolerance) {
  for (const CompareCase& c : kCases) {
    const Comparison result = CompareDocuments(json::parse(c.expected), json::parse(c.actual));
    // The streamed texts name the failing row, since all rows share one test.
    EXPECT_EQ(result.differences.size(), c.differences) << c.expected << " / " << c.actual;
    EXPECT_EQ(result.numbersWithinTolerance, c.withinTolerance) << c.expected << " / " << c.actual;
  }
}

TEST(DocumentCompare, NamesThePathOfEachDifference) {
  const Comparison result = CompareDocuments(json::parse(R"({"layers": [{"art": [{"w": 1.5}]}]})"),
                                             json::parse(R"({"layers": [{"art": [{"w": 2.5}]}]})"));
  ASSERT_EQ(result.differences.size(), 1u);
  // Only the path and the start of the number are checked. Differ prints doubles with
  // std::to_string, which writes 1.5 as 1.500000.
  EXPECT_EQ(result.differences[0].substr(0, 21), "/layers/0/art/0/w: 1.");
}

}  // namespace
}  // namespace platform_test
