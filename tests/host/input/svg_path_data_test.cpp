// Path data read into outlines: every command, absolute and relative, implicit repeats,
// closing, moving after a close, and drawing up to the first error.
#include "host/input/svg_path_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/input/svg_diagnostics.h"
#include "host/input/svg_limits.h"
#include "tests/host/input/svg_test_support.h"

namespace svg_input_test {
namespace {

using host::svg::ReadPathData;
using host::svg::SegmentBudget;

// One row of the table below: name becomes the instance's test name, d is the path data read, and
// expected is the outline it must draw.
struct PathCase {
  const char* name;
  const char* d;
  const char* expected;  // as OutlineText
};

// Parameterized over PathCase; each case reads its data alone, with a budget of its own.
class PathDataTest : public ::testing::TestWithParam<PathCase> {};

// A worked quadratic from the table: from 0 0 with control 15 30 to 30 0, the first cubic control
// is 2/3 of the way to the control, (10, 20), and the second is 30 + 2/3 × (15 − 30) = 20 with y
// 20, giving "C 10 20 20 20 30 0".
TEST_P(PathDataTest, DrawsTheOutline) {
  // A fresh budget at the full limit for every case, since a budget is drawn down across reads, as
  // the shared-budget test at the end shows.
  SegmentBudget budget(host::svg::kMaxSegments);
  const host::svg::PathData data = ReadPathData(GetParam().d, budget);
  // An empty error means the whole data was read; on failure this prints the text the reader
  // stopped on.
  EXPECT_EQ(data.error, "");
  // Streaming d into the message puts the failing input beside the two outline texts.
  EXPECT_EQ(OutlineText(data.outline), GetParam().expected) << GetParam().d;
}

// Quadratic curves show as the cubic ones that trace them: controls two thirds of the way from
// each end to the quadratic control point.
const PathCase kPathCases[] = {
    {"AbsoluteLine", "M 10 20 L 30 40", "M 10 20 L 30 40"},
    {"RelativeLines", "m 10 20 l 20 20 l -5 0", "M 10 20 L 30 40 L 25 40"},
    {"CoordinatesAfterMoveAreLines", "M 0 0 10 0 10 10", "M 0 0 L 10 0 L 10 10"},
    {"CoordinatesAfterRelativeMoveAreRelativeLines", "m 5 5 10 0 0 10", "M 5 5 L 15 5 L 15 15"},
    {"RepeatedLines", "M 0 0 L 1 1 2 2 l 1 0 1 0", "M 0 0 L 1 1 L 2 2 L 3 2 L 4 2"},
    {"HorizontalAndVertical", "M 1 2 H 10 V 20 h -5 v -10", "M 1 2 L 10 2 L 10 20 L 5 20 L 5 10"},
    {"RepeatedHorizontal", "M 0 0 H 5 10 h 5", "M 0 0 L 5 0 L 10 0 L 15 0"},
    {"AbsoluteCubic", "M 0 0 C 0 10 20 10 20 0", "M 0 0 C 0 10 20 10 20 0"},
    {"RelativeCubicRepeated", "M 10 10 c 0 10 20 10 20 0 0 -10 20 -10 20 0",
     "M 10 10 C 10 20 30 20 30 10 C 30 0 50 0 50 10"},
    {"SmoothCubicReflectsThePreviousControl", "M 0 0 C 0 10 20 10 20 0 S 40 -10 40 0",
     "M 0 0 C 0 10 20 10 20 0 C 20 -10 40 -10 40 0"},
    {"RelativeSmoothCubic", "M 0 0 C 0 10 20 10 20 0 s 20 -10 20 0",
     "M 0 0 C 0 10 20 10 20 0 C 20 -10 40 -10 40 0"},
    {"SmoothCubicAfterALineStartsAtThePen", "M 0 0 L 5 0 S 10 10 20 0",
     "M 0 0 L 5 0 C 5 0 10 10 20 0"},
    {"SmoothCubicAfterAQuadraticStartsAtThePen", "M 0 0 Q 10 10 20 0 S 30 10 40 0",
     "M 0 0 C 6.6667 6.6667 13.3333 6.6667 20 0 C 20 0 30 10 40 0"},
    {"Quadratic", "M 0 0 Q 15 30 30 0", "M 0 0 C 10 20 20 20 30 0"},
    {"RelativeQuadratic", "M 10 10 q 15 30 30 0", "M 10 10 C 20 30 30 30 40 10"},
    {"SmoothQuadraticReflects", "M 0 0 Q 15 30 30 0 T 60 0",
     "M 0 0 C 10 20 20 20 30 0 C 40 -20 50 -20 60 0"},
    {"RelativeSmoothQuadratic", "M 0 0 Q 15 30 30 0 t 30 0",
     "M 0 0 C 10 20 20 20 30 0 C 40 -20 50 -20 60 0"},
    {"SmoothQuadraticAloneIsStraight", "M 0 0 T 30 0", "M 0 0 L 30 0"},
    {"SmoothQuadraticAfterACubicIsStraight", "M 0 0 C 0 10 20 10 20 0 T 40 0",
     "M 0 0 C 0 10 20 10 20 0 L 40 0"},
    {"Close", "M 0 0 L 10 0 L 10 10 Z", "M 0 0 L 10 0 L 10 10 Z"},
    {"LineBackToTheStartMergesWithIt", "M 0 0 L 10 0 L 10 10 L 0 0 Z", "M 0 0 L 10 0 L 10 10 Z"},
    {"RelativeLinesBackToTheStartMerge", "m 0.1 0.1 l 0.2 0 l 0 0.3 l -0.2 -0.3 z",
     "M 0.1 0.1 L 0.3 0.1 L 0.3 0.4 Z"},
    {"CurveBackToTheStartBecomesTheClosingSegment", "M 0 0 L 10 0 C 10 10 0 10 0 0 z",
     "M 0 0 L 10 0 C 10 10 0 10 0 0 Z"},
    {"RelativeMoveAfterCloseStartsFromTheClosedStart",
     "M 10 10 L 20 10 L 20 20 Z m 5 5 l 1 0 l 0 1 z",
     "M 10 10 L 20 10 L 20 20 Z M 15 15 L 16 15 L 16 16 Z"},
    {"DrawingAfterCloseStartsAtTheClosedStart", "M 10 10 L 20 10 L 20 20 Z L 0 0",
     "M 10 10 L 20 10 L 20 20 Z M 10 10 L 0 0"},
    {"SeveralSubpaths", "M 0 0 L 1 1 M 5 5 L 6 6", "M 0 0 L 1 1 M 5 5 L 6 6"},
    {"MovesThatDrawNothingAreDropped", "M 0 0 M 5 5 L 6 6 M 9 9", "M 5 5 L 6 6"},
    {"CompactNumbers", "M.5.5L-1-2e1", "M 0.5 0.5 L -1 -20"},
    {"CommasAndExponents", "M1,2 3,4L 1e1,1E+1", "M 1 2 L 3 4 L 10 10"},
    {"LinesAndTabs", "M\t1\n2\r\nL 3 4", "M 1 2 L 3 4"},
    {"ArcWithZeroRadiusIsALine", "M 0 0 A 0 5 0 0 1 10 0", "M 0 0 L 10 0"},
    {"ArcToItsOwnStartDrawsNothing", "M 0 0 A 5 5 0 0 1 0 0 L 1 1", "M 0 0 L 1 1"},
    {"EmptyData", "", ""},
};

// The lambda names each instance after its case, so table names must be unique and made only of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Commands, PathDataTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Same as PathCase plus the error: drawn is the outline kept up to the failure, error the exact
// message.
struct BadPathCase {
  const char* name;
  const char* d;
  const char* drawn;  // what is drawn up to the error
  const char* error;
};

class BadPathDataTest : public ::testing::TestWithParam<BadPathCase> {};

TEST_P(BadPathDataTest, DrawsUpToTheErrorAndNamesIt) {
  SegmentBudget budget(host::svg::kMaxSegments);
  // Bad data returns a partial outline and an error instead of throwing, unlike the limit tests
  // below, which expect SvgError.
  const host::svg::PathData data = ReadPathData(GetParam().d, budget);
  EXPECT_EQ(OutlineText(data.outline), GetParam().drawn);
  EXPECT_EQ(data.error, GetParam().error);
}

// Offsets count characters from 0 at the start of d: in "M 0 0 L 10 10 X 5" the X is character 14,
// and in MissingCoordinate 18 is the data's length, where the absent y would begin. An incomplete
// command draws nothing, so drawn ends at the last whole one. An arc flag of 2 is reported as a
// missing number at the flag's own offset, 20.
const BadPathCase kBadPathCases[] = {
    {"NoMoveFirst", "L 10 10", "", "path data: must start with a move"},
    {"MissingCoordinate", "M 0 0 L 10 10 L 20", "M 0 0 L 10 10",
     "path data: expected a number at offset 18"},
    {"UnknownCommand", "M 0 0 L 10 10 X 5", "M 0 0 L 10 10",
     "path data: unknown command 'X' at offset 14"},
    {"NumbersAfterClose", "M 0 0 L 1 0 L 1 1 Z 5 5", "M 0 0 L 1 0 L 1 1 Z",
     "path data: expected a command at offset 20"},
    {"NotANumber", "M 0 0 L 1 1 L 2 nan", "M 0 0 L 1 1",
     "path data: expected a number at offset 16"},
    {"ArcFlagNotZeroOrOne", "M 0 0 L 1 1 A 5 5 0 2 0 10 0", "M 0 0 L 1 1",
     "path data: expected a number at offset 20"},
};

INSTANTIATE_TEST_SUITE_P(Errors, BadPathDataTest, ::testing::ValuesIn(kBadPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A smooth anchor is one whose handles are both out and in line: what the document's corner
// flag says of it.
TEST(PathDataSmoothness, OnlyAnchorsWithAlignedHandlesAreSmooth) {
  SegmentBudget budget(host::svg::kMaxSegments);
  // Anchor 1 joins two curves with aligned handles, anchor 2 two curves with a kink, anchor 3
  // a curve and a line.
  const host::svg::PathData data =
      ReadPathData("M 0 0 C 0 5 5 10 10 10 C 15 10 20 5 20 0 C 20 5 25 10 30 10 L 40 10", budget);
  // One subpath: the move and four segments give five points, one per anchor.
  ASSERT_EQ(data.outline.size(), 1u);
  const auto& points = data.outline[0].points;
  ASSERT_EQ(points.size(), 5u);
  // The ends of an open subpath are not smooth. Anchor 1 at (10,10) has handles (5,10) and
  // (15,10), on one line through it on opposite sides; anchor 2 at (20,0) has both at (20,5), one
  // side, so it kinks; anchor 3 at (30,10) goes on as a line, which has no handle.
  EXPECT_FALSE(points[0].smooth);
  EXPECT_TRUE(points[1].smooth);
  EXPECT_FALSE(points[2].smooth);
  EXPECT_FALSE(points[3].smooth);
  EXPECT_FALSE(points[4].smooth);
}

TEST(PathDataSmoothness, TheJoinOfAClosedCurveIsSmoothWhenAligned) {
  SegmentBudget budget(host::svg::kMaxSegments);
  const host::svg::PathData data = ReadPathData(
      "M 10 0 C 15 0 20 5 20 10 C 20 15 15 20 10 20 C 5 20 0 15 0 10 C 0 5 5 0 10 0 Z", budget);
  ASSERT_EQ(data.outline.size(), 1u);
  // Four points, not five: the last curve lands on the start (10,0), so it becomes the closing
  // segment, as in the merge rows of the table.
  ASSERT_EQ(data.outline[0].points.size(), 4u);
  // The join at (10,0) has in handle (5,0) and out handle (15,0), aligned, so the start is smooth
  // like the other three.
  for (const auto& point : data.outline[0].points) EXPECT_TRUE(point.smooth);
}

TEST(PathDataLimits, NumbersBeyondTheLimitAreRefused) {
  SegmentBudget budget(host::svg::kMaxSegments);
  // Too-large numbers throw instead of coming back in data.error. 1e16 is finite in a double yet
  // refused, so the limit is below the double's range; 1e999 and -1e400 go past that range in each
  // sign.
  for (const char* d : {"M 0 0 L 1e16 0", "M 0 0 L 1e999 0", "M 0 0 L -1e400 0"})
    EXPECT_THROW(ReadPathData(d, budget), host::SvgError) << d;
}

TEST(PathDataLimits, TheBudgetOfAnchorsIsSharedAndEnforced) {
  // A budget of 5 anchors, shared by both reads below.
  SegmentBudget budget(5);
  // The move and two lines take 3 of the 5 anchors, so this read fits.
  EXPECT_NO_THROW(ReadPathData("M 0 0 L 1 1 2 2", budget));  // 3 anchors
  try {
    // The same data again needs 6 in all, one past the budget, so it throws: the budget stays
    // drawn down between reads.
    ReadPathData("M 0 0 L 1 1 2 2", budget);
    FAIL() << "no error past the budget";
  } catch (const host::SvgError& error) {
    // The message quotes a fixed count, not the 5 given to this budget.
    EXPECT_STREQ(error.what(), "the drawing has more than 1000000 path segments");
  }
}

}  // namespace
}  // namespace svg_input_test
