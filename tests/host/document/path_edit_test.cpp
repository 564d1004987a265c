// Path geometry and paint through the path, path style and blend style suites.
#include <cmath>
#include <cstring>
#include <limits>

#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// Bytewise, so every float bit and any padding must match. Two NaNs with the same bits compare
// equal, while 0.0 and -0.0 differ.
bool Same(const PathSegment& a, const PathSegment& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(ArtSuitesTest, SegmentsAreWrittenInPlaceOrAppendedAtTheEnd) {
  // Open two-corner path, so appending and overwriting act on a known count of two.
  const ArtHandle path = NewPath({Corner(0, 0), Corner(1, 0)}, false);
  const PathSegment curve{{5, 5}, {4, 6}, {6, 4}, 0};
  ASSERT_EQ(paths->SetPathSegments(path, 1, 1, &curve), kStatusOk);  // overwrite
  ASSERT_EQ(paths->SetPathSegments(path, 2, 1, &curve), kStatusOk);  // index == count appends
  const PathSegment two[] = {Corner(7, 7), Corner(8, 8)};
  // Trace: after the two writes above the path is [Corner(0,0), curve, curve]. Writing two at
  // index 2 overwrites index 2 and appends index 3, giving four segments.
  ASSERT_EQ(paths->SetPathSegments(path, 2, 2, two), kStatusOk);  // overwrite and grow
  const std::vector<PathSegment> s = Segments(path);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_TRUE(Same(s[0], Corner(0, 0)));
  EXPECT_TRUE(Same(s[1], curve));
  EXPECT_TRUE(Same(s[2], two[0]));
  EXPECT_TRUE(Same(s[3], two[1]));
}

// Growing from one to three keeps the first segment and fills the new ones with Corner(0, 0).
// Shrinking back to one drops from the end.
TEST_F(ArtSuitesTest, SegmentCountGrowsWithCornersAtTheOriginAndShrinksFromTheEnd) {
  const ArtHandle path = NewPath({Corner(3, 4)}, false);
  ASSERT_EQ(paths->SetPathSegmentCount(path, 3), kStatusOk);
  std::vector<PathSegment> s = Segments(path);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_TRUE(Same(s[0], Corner(3, 4)));
  EXPECT_TRUE(Same(s[2], Corner(0, 0)));
  ASSERT_EQ(paths->SetPathSegmentCount(path, 1), kStatusOk);
  s = Segments(path);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_TRUE(Same(s[0], Corner(3, 4)));
  EXPECT_EQ(paths->SetPathSegmentCount(path, -1), kStatusBadParameter);
}

TEST_F(ArtSuitesTest, SegmentRangesOutsideThePathAreRefused) {
  const ArtHandle path = NewPath({Corner(0, 0), Corner(1, 1)}, false);
  PathSegment buffer[4] = {};
  // Each case gives the expected status for reading and for writing the same range of a
  // two-segment path. An empty range at index 2 is accepted both ways.
  const struct {
    std::int16_t index, count;
    Status get, set;
  } cases[] = {
      {0, 2, kStatusOk, kStatusOk},
      {1, 1, kStatusOk, kStatusOk},
      {2, 0, kStatusOk, kStatusOk},
      {2, 1, kStatusBadParameter, kStatusOk},  // writing may append
      {3, 1, kStatusBadParameter, kStatusBadParameter},
      {-1, 1, kStatusBadParameter, kStatusBadParameter},
      {0, -1, kStatusBadParameter, kStatusBadParameter},
  };
  for (const auto& c : cases) {
    // Each case runs inside its own command and is undone afterwards. A successful write, such as
    // the append, then cannot change the path the next case sees.
    BeginCommand();
    EXPECT_EQ(paths->GetPathSegments(path, c.index, c.count, buffer), c.get)
        << c.index << "," << c.count;
    EXPECT_EQ(paths->SetPathSegments(path, c.index, c.count, buffer), c.set)
        << c.index << "," << c.count;
    ASSERT_EQ(undo->UndoChanges(), kStatusOk);
  }
  EXPECT_EQ(paths->GetPathSegments(path, 0, 1, nullptr), kStatusBadParameter);
  EXPECT_EQ(paths->SetPathSegments(path, 0, 1, nullptr), kStatusBadParameter);
  // A zero count needs no buffer, so null is accepted here.
  EXPECT_EQ(paths->GetPathSegments(path, 0, 0, nullptr), kStatusOk);
}

// The count is int16, and 32767 is its largest value. Index plus count past it is refused: 32767 +
// 1 and 32766 + 2 both reach 32768. Overwriting the last segment, 32766 + 1, still fits.
TEST_F(ArtSuitesTest, APathStopsAt32767Segments) {
  const ArtHandle path = NewPath({}, false);
  ASSERT_EQ(paths->SetPathSegmentCount(path, 32767), kStatusOk);
  const PathSegment more[2] = {Corner(1, 1), Corner(2, 2)};
  EXPECT_EQ(paths->SetPathSegments(path, 32767, 1, more), kStatusTooManyPoints);
  EXPECT_EQ(paths->SetPathSegments(path, 32766, 2, more), kStatusTooManyPoints);
  std::int16_t count = 0;
  ASSERT_EQ(paths->GetPathSegmentCount(path, &count), kStatusOk);
  EXPECT_EQ(count, 32767);
  EXPECT_EQ(paths->SetPathSegments(path, 32766, 1, more), kStatusOk);
}

// Before snapshot: the Json comparison at the end shows that none of the twelve refused writes
// changed the path.
TEST_F(ArtSuitesTest, OneNonFiniteCoordinateRefusesTheWholeWrite) {
  const ArtHandle path = NewPath({Corner(0, 0)}, false);
  const std::string before = Json();
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()};
  for (float value : bad)
    for (int field = 0; field < 6; ++field) {
      PathSegment segments[2] = {Corner(1, 1), Corner(2, 2)};
      // Indexes the six floats that start at the second segment's anchor.h. The first segment
      // stays valid, so the refusal covers the whole write, not just the bad segment.
      float* coordinates = &segments[1].anchor.h;
      coordinates[field] = value;
      EXPECT_EQ(paths->SetPathSegments(path, 0, 2, segments), kStatusBadParameter) << field;
    }
  EXPECT_EQ(Json(), before);
}

// Groups, compound paths and null are all refused by the path operations. A compound path is still
// accepted by GetPathStyle.
TEST_F(ArtSuitesTest, PathOperationsRefuseArtThatIsNoPath) {
  const ArtHandle group = NewContainer(kArtGroup);
  const ArtHandle compound = NewContainer(kArtCompoundPath);
  const PathSegment segment = Corner(0, 0);
  std::int16_t count = 0;
  for (ArtHandle notPath : {group, compound, ArtHandle{nullptr}}) {
    EXPECT_EQ(paths->GetPathSegmentCount(notPath, &count), kStatusBadParameter);
    EXPECT_EQ(paths->SetPathSegmentCount(notPath, 1), kStatusBadParameter);
    EXPECT_EQ(paths->SetPathSegments(notPath, 0, 1, &segment), kStatusBadParameter);
    EXPECT_EQ(paths->SetPathClosed(notPath, 1), kStatusBadParameter);
  }
  PathStyle style{};
  EXPECT_EQ(styles->GetPathStyle(group, &style), kStatusBadParameter);
  EXPECT_EQ(styles->GetPathStyle(compound, &style), kStatusOk);  // compound paths have paint
}

// Every field set to something other than the default, further colour data included.
PathStyle UnusualStyle() {
  PathStyle style{};
  style.fillPaint = 0;
  style.strokePaint = 1;
  style.fillColor = host::MakeColor(kColorSpot, 0.1f, 0.2f, 0.3f, 0.4f);
  for (std::size_t i = 0; i < sizeof style.fillColor.extra; ++i)
    style.fillColor.extra[i] = static_cast<std::uint8_t>(i + 1);
  style.fillOverprint = 1;
  style.strokeColor = host::MakeColor(kColorFour, 1.5f, -0.5f, 0.25f, 0.0f);  // kept as given
  style.strokeOverprint = 1;
  style.strokeWidth = 2.75f;
  style.lineCap = 2;
  style.lineJoin = 1;
  style.miterLimit = 9.0f;
  style.evenOddFill = 1;
  return style;
}

// A bytewise round trip shows that SetPathStyle normalizes no field, not even the out-of-range
// stroke components.
TEST_F(ArtSuitesTest, PathStyleKeepsTheWholeRecord) {
  const ArtHandle path = NewPath(Square(0, 0, 1));
  const PathStyle written = UnusualStyle();
  ASSERT_EQ(styles->SetPathStyle(path, &written), kStatusOk);
  PathStyle read{};
  ASSERT_EQ(styles->GetPathStyle(path, &read), kStatusOk);
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
}

TEST_F(ArtSuitesTest, InvalidPathStylesAreRefusedWhole) {
  const ArtHandle path = NewPath(Square(0, 0, 1));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each case spoils one field of an otherwise valid style. The NaN is passed in, so the lambdas
  // need no capture and convert to plain function pointers.
  const struct {
    const char* what;
    void (*spoil)(PathStyle&, float);
  } cases[] = {
      {"unknown fill kind", [](PathStyle& s, float) { s.fillColor.kind = 7; }},
      {"negative stroke kind", [](PathStyle& s, float) { s.strokeColor.kind = -1; }},
      {"NaN component", [](PathStyle& s, float n) { s.strokeColor.c[3] = n; }},
      {"negative width", [](PathStyle& s, float) { s.strokeWidth = -1.0f; }},
      {"NaN width", [](PathStyle& s, float n) { s.strokeWidth = n; }},
      {"cap 3", [](PathStyle& s, float) { s.lineCap = 3; }},
      {"join -1", [](PathStyle& s, float) { s.lineJoin = -1; }},
      {"miter limit below 1", [](PathStyle& s, float) { s.miterLimit = 0.5f; }},
  };
  const std::string before = Json();
  for (const auto& c : cases) {
    PathStyle style = UnusualStyle();
    c.spoil(style, nan);
    EXPECT_EQ(styles->SetPathStyle(path, &style), kStatusBadParameter) << c.what;
  }
  EXPECT_EQ(styles->SetPathStyle(path, nullptr), kStatusBadParameter);
  // The document is unchanged, so no refused style was partly written.
  EXPECT_EQ(Json(), before);
}

// A new path starts at 1. Both ends, 0 and 1, are accepted, while values just outside them and NaN
// are refused. After the refusals the last good value, 0.3, remains.
TEST_F(ArtSuitesTest, OpacityStaysWithinZeroAndOne) {
  const ArtHandle path = NewPath(Square(0, 0, 1));
  EXPECT_EQ(blend->GetOpacity(path), 1.0f);
  for (float good : {0.0f, 1.0f, 0.3f}) {
    ASSERT_EQ(blend->SetOpacity(path, good), kStatusOk);
    EXPECT_EQ(blend->GetOpacity(path), good);
  }
  for (float bad : {-0.01f, 1.01f, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(blend->SetOpacity(path, bad), kStatusBadParameter) << bad;
  EXPECT_EQ(blend->GetOpacity(path), 0.3f);
  EXPECT_EQ(blend->GetOpacity(nullptr), 1.0f);  // unknown art answers 1
}

// A value of 2 closes the path just as 1 would, and 0 opens it again.
TEST_F(ArtSuitesTest, AnyNonZeroClosesAPath) {
  const ArtHandle path = NewPath(Square(0, 0, 1), false);
  ASSERT_EQ(paths->SetPathClosed(path, 2), kStatusOk);
  EXPECT_TRUE(Doc().FindArt(path)->Closed());
  ASSERT_EQ(paths->SetPathClosed(path, 0), kStatusOk);
  EXPECT_FALSE(Doc().FindArt(path)->Closed());
}

}  // namespace
}  // namespace art_test
