// The centred rectangle and ellipse of the shape construction suite.
#include <cmath>
#include <cstring>
#include <limits>

#include "tests/host/document/art_suites_fixture.h"

namespace art_test {
namespace {

// Twice the signed area of the anchor polygon: positive when it runs counter-clockwise.
float Orientation(const std::vector<PathSegment>& path) {
  // Sums the shoelace cross products of consecutive anchors, ignoring the handles. The modulo
  // pairs the last anchor with the first, which closes the polygon. For the unit square
  // (0,0),(1,0),(1,1),(0,1) the terms are 0, 1, 1 and 0, so the sum is 2: twice the area of 1, and
  // positive because the square runs counter-clockwise.
  float area = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const RealPoint a = path[i].anchor, b = path[(i + 1) % path.size()].anchor;
    area += a.h * b.v - b.h * a.v;
  }
  return area;
}

using Maker = Status(API_CALL*)(float, float, float, float, std::int32_t, ArtHandle*);

// Centre (100,200) with width 40 and height 20 gives left 80, right 120, bottom 190 and top 210.
// The corners are expected to start at the top-left and go down the left side first. Through
// Orientation the sum comes to -1600 - 7600 + 2400 + 8400 = 1600, which is twice the 800 area.
TEST_F(ArtSuitesTest, ARectangleHasFourCornersAroundItsCentre) {
  ArtHandle rect = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(100, 200, 40, 20, 0, &rect), kStatusOk);
  const std::vector<PathSegment> s = Segments(rect);
  ASSERT_EQ(s.size(), 4u);
  const RealPoint expected[] = {{80, 210}, {80, 190}, {120, 190}, {120, 210}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s[i].anchor.h, expected[i].h) << i;
    EXPECT_EQ(s[i].anchor.v, expected[i].v) << i;
    // Only the in handle's horizontal and the out handle's vertical are compared with the anchor,
    // so these checks hold for handles lying on the anchor's lines as well as for handles
    // retracted onto it.
    EXPECT_EQ(s[i].in.h, s[i].anchor.h);
    EXPECT_EQ(s[i].out.v, s[i].anchor.v);
    EXPECT_EQ(s[i].corner, 1);
  }
  EXPECT_TRUE(Doc().FindArt(rect)->Closed());
  EXPECT_GT(Orientation(s), 0.0f);
}

TEST_F(ArtSuitesTest, AnEllipseIsInscribedInTheSameRectangle) {
  ArtHandle ellipse = nullptr;
  ASSERT_EQ(shapes->NewCenteredShape(100, 200, 40, 20, 0, &ellipse), kStatusOk);
  const std::vector<PathSegment> s = Segments(ellipse);
  ASSERT_EQ(s.size(), 4u);
  for (const PathSegment& p : s) EXPECT_EQ(p.corner, 0);
  const RealRect b = Bounds(ellipse);
  EXPECT_NEAR(b.left, 80, 1e-4);
  EXPECT_NEAR(b.right, 120, 1e-4);
  EXPECT_NEAR(b.top, 210, 1e-4);
  EXPECT_NEAR(b.bottom, 190, 1e-4);
  // A quarter arc's midpoint lies on the ellipse (within the cubic's known 0.03% error).
  const PathSegment& top = s[0];
  const PathSegment& left = s[1];
  // This is the cubic Bezier point at t = 0.5, (P0 + 3·P1 + 3·P2 + P3) / 8, for the arc from s[0]
  // to s[1] with control points top.out and left.in.
  const float x = 0.125f * (top.anchor.h + 3 * top.out.h + 3 * left.in.h + left.anchor.h);
  const float y = 0.125f * (top.anchor.v + 3 * top.out.v + 3 * left.in.v + left.anchor.v);
  // Dividing by the semi-axes, 40/2 = 20 and 20/2 = 10, turns the ellipse into the unit circle, so
  // the distance from the centre should be 1.
  EXPECT_NEAR(std::hypot((x - 100) / 20, (y - 200) / 10), 1.0, 3e-4);
  EXPECT_GT(Orientation(s), 0.0f);
}

TEST_F(ArtSuitesTest, ReversedShapesRunClockwiseFromTheSamePoint) {
  // Both makers share the Maker signature. The fifth argument selects the reversed direction, so 0
  // gives the forward shape and 1 the reversed one.
  for (Maker make : {shapes->NewCenteredRect, shapes->NewCenteredShape}) {
    ArtHandle forward = nullptr, reversed = nullptr;
    ASSERT_EQ(make(0, 0, 30, 10, 0, &forward), kStatusOk);
    ASSERT_EQ(make(0, 0, 30, 10, 1, &reversed), kStatusOk);
    const std::vector<PathSegment> f = Segments(forward), r = Segments(reversed);
    EXPECT_LT(Orientation(r), 0.0f);
    EXPECT_EQ(r[0].anchor.h, f[0].anchor.h);
    EXPECT_EQ(r[0].anchor.v, f[0].anchor.v);
    // Reversing keeps the first anchor and walks the rest backwards, so forward anchor 3 becomes
    // reversed anchor 1. The direction of travel flips, so each in handle takes the place of the
    // out handle.
    EXPECT_EQ(r[1].anchor.h, f[3].anchor.h);  // the last point comes second
    EXPECT_EQ(r[1].in.h, f[3].out.h);         // with its handles swapped
  }
}

TEST_F(ArtSuitesTest, ConstructionShapesGoOnTopWithTheDefaultPaint) {
  NewPath(Square(0, 0, 1));
  ArtHandle rect = nullptr;
  ASSERT_EQ(shapes->NewCenteredRect(0, 0, 1, 1, 0, &rect), kStatusOk);
  EXPECT_EQ(LayerArt().front(), rect);
  PathStyle style{};
  ASSERT_EQ(styles->GetPathStyle(rect, &style), kStatusOk);
  // A construction shape takes the default style of the document's RGB colour model, compared byte
  // for byte.
  const PathStyle expected = host::DefaultPathStyle(kColorModelRGB);
  EXPECT_EQ(std::memcmp(&style, &expected, sizeof style), 0);
}

TEST_F(ArtSuitesTest, BadConstructionShapesAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::string before = Json();
  ArtHandle made = nullptr;
  for (Maker make : {shapes->NewCenteredRect, shapes->NewCenteredShape}) {
    EXPECT_EQ(make(nan, 0, 1, 1, 0, &made), kStatusBadParameter);
    EXPECT_EQ(make(0, 0, INFINITY, 1, 0, &made), kStatusBadParameter);
    EXPECT_EQ(make(0, 0, -1, 1, 0, &made), kStatusBadParameter);
    EXPECT_EQ(make(0, 0, 1, -1, 0, &made), kStatusBadParameter);
    EXPECT_EQ(make(0, 0, 1, 1, 0, nullptr), kStatusBadParameter);
    // The left edge is the centre minus half the width: -3e38 - 1.5e38 = -4.5e38, which is beyond
    // the largest float.
    EXPECT_EQ(make(-3e38f, 0, 3e38f, 1, 0, &made), kStatusBadParameter);  // left edge overflows
  }
  // No refused call may write a handle, so `made` is still null after all twelve calls.
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(Json(), before);
}

}  // namespace
}  // namespace art_test
