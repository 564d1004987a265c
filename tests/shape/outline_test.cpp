// The outline of one shape, computed without the host.
#include "shape/outline.h"

#include <gtest/gtest.h>

#include "shape/shape_params.h"

namespace shape {
namespace {

// Worked values are given to two decimals.
constexpr float kTolerance = 0.006f;

// Each test starts from the record that FillShapeDefaults builds. It changes fields of p and then
// calls Outline, which rebuilds everything from p.
class OutlineTest : public testing::Test {
 protected:
  ShapeParams p{};
  ShapeValues v{};

  void SetUp() override { FillShapeDefaults(p, 200.0f, 0.0f); }  // centre (0, 0)

  // Prepares the per-shape values as a run would start them: both radii come straight from the
  // record, every theta is the run's theta0, and both interpolation targets sit on the centre. Run
  // constants are recomputed on each call, and v is overwritten each time, so a test may change p
  // and call this again for a second outline.
  std::vector<PathSegment> Outline() {
    const RunConstants c = ComputeRunConstants(p);
    v.rc = p.coreRadius;
    v.ro = p.outerRadius;
    v.create = c.create;
    v.theta.fill(c.theta0);
    v.centre = {p.centerX, p.centerY};
    v.outerTarget = v.coreTarget = v.centre;
    return OutlineSegments(p, c, v);
  }
};

// Checks both coordinates against the shared tolerance. A failure names the part (anchor, in or
// out) and the segment index.
void ExpectPoint(RealPoint actual, RealPoint expected, const char* what, int i) {
  EXPECT_NEAR(actual.h, expected.h, kTolerance) << what << " of segment " << i;
  EXPECT_NEAR(actual.v, expected.v, kTolerance) << what << " of segment " << i;
}

// With the defaults, outer and core points alternate. Outer anchors lie at radius 100 and core
// anchors at radius 50 on the diagonals, e.g. 50 · cos 45° = 35.36.
TEST_F(OutlineTest, DefaultShapeIsTheWorkedOne) {
  struct Row {
    RealPoint anchor, in, out;
  };
  // Rows run outer 1, core 1, outer 2, core 2, and so on. The two uncommented rows are core 3 and
  // core 4. Each outer handle lies 54.46 along the tangent, with in behind and out ahead of the
  // anchor in path order.
  const Row expected[8] = {
      {{100, 0}, {100, -54.46f}, {100, 54.46f}},                 // outer 1
      {{35.36f, 35.36f}, {51.84f, 18.87f}, {18.87f, 51.84f}},    // core 1
      {{0, 100}, {54.46f, 100}, {-54.46f, 100}},                 // outer 2
      {{-35.36f, 35.36f}, {-18.87f, 51.84f}, {-51.84f, 18.87f}}, // core 2
      {{-100, 0}, {-100, 54.46f}, {-100, -54.46f}},              // outer 3
      {{-35.36f, -35.36f}, {-51.84f, -18.87f}, {-18.87f, -51.84f}},
      {{0, -100}, {-54.46f, -100}, {54.46f, -100}},              // outer 4
      {{35.36f, -35.36f}, {18.87f, -51.84f}, {51.84f, -18.87f}},
  };
  const auto segments = Outline();
  // This stops the test before the loop indexes past a short result.
  ASSERT_EQ(segments.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    ExpectPoint(segments[i].anchor, expected[i].anchor, "anchor", i);
    ExpectPoint(segments[i].in, expected[i].in, "in", i);
    ExpectPoint(segments[i].out, expected[i].out, "out", i);
    EXPECT_EQ(segments[i].corner, 0);
  }
}

// Segments exist only for points whose create flag is set, and they keep the path order of the
// full outline. Clearing the last two flags leaves an empty vector rather than a failure.
TEST_F(OutlineTest, OnlyTheCreatedPointsInPathOrder) {
  p.createOuter1 = p.createOuter2 = p.createOuter3 = p.createOuter4 = 0;
  p.createCore1 = p.createCore3 = 0;
  const auto segments = Outline();
  ASSERT_EQ(segments.size(), 2u);
  ExpectPoint(segments[0].anchor, {-35.36f, 35.36f}, "core 2", 0);
  ExpectPoint(segments[1].anchor, {35.36f, -35.36f}, "core 4", 1);
  p.createCore2 = p.createCore4 = 0;
  EXPECT_TRUE(Outline().empty());
}

// Outline puts the outer target on the centre, so 100 % interpolation lands each outer anchor on
// (0, 0). The outer handles and the core anchors stay where the defaults put them.
TEST_F(OutlineTest, FullOuterInterpolationMovesOnlyTheAnchorsOntoTheCentre) {
  p.outerInterpolation = 100.0f;
  const auto segments = Outline();
  for (int i : {0, 2, 4, 6}) ExpectPoint(segments[i].anchor, {0, 0}, "outer anchor", i);
  ExpectPoint(segments[0].in, {100, -54.46f}, "in", 0);
  ExpectPoint(segments[1].anchor, {35.36f, 35.36f}, "core anchor", 1);
}

// The anchor moves past its start, away from the target. From (100, 0) toward (0, 0) by −50 %: 100
// + (−0.5)(0 − 100) = 150.
TEST_F(OutlineTest, NegativeInterpolationMovesAwayFromTheTarget) {
  p.outerInterpolation = -50.0f;
  ExpectPoint(Outline()[0].anchor, {150, 0}, "outer 1", 0);
}

// With linking on, the changed factors have no effect: the linked outline matches an unlinked one
// whose two changed factors are set to 100.
TEST_F(OutlineTest, LinkedCoreDirectionsIgnoreEveryOtherFactor) {
  p.linkCoreDirections = 1;
  p.coreOutDirection1 = 0.0f;  // ignored too
  p.coreInDirection3 = -300.0f;
  const auto linked = Outline();
  p.linkCoreDirections = 0;
  p.coreOutDirection1 = 100.0f;
  p.coreInDirection3 = 100.0f;
  const auto plain = Outline();
  for (int i = 0; i < 8; ++i) {
    ExpectPoint(linked[i].in, plain[i].in, "in", i);
    ExpectPoint(linked[i].out, plain[i].out, "out", i);
  }
}

// A zero angle places both upper core anchors at (0, 50) and both lower ones at (0, −50), on the
// axis at the core radius of 50.
TEST_F(OutlineTest, ZeroCoreAngleStacksCorePointsOnTheVerticalAxis) {
  p.corePointAngle = 0.0f;
  const auto s = Outline();
  ExpectPoint(s[1].anchor, {0, 50}, "core 1", 1);
  ExpectPoint(s[3].anchor, {0, 50}, "core 2", 3);
  ExpectPoint(s[5].anchor, {0, -50}, "core 3", 5);
  ExpectPoint(s[7].anchor, {0, -50}, "core 4", 7);
}

// Because the centre is the origin, turning to the opposite side is a plain sign change of both
// coordinates. Only the core anchors and their in handles are compared.
TEST_F(OutlineTest, NegativeCoreRadiusTurnsCorePointsToTheOppositeSide) {
  const auto plain = Outline();
  p.coreRadius = -50.0f;
  const auto turned = Outline();
  for (int i : {1, 3, 5, 7}) {
    ExpectPoint(turned[i].anchor, {-plain[i].anchor.h, -plain[i].anchor.v}, "anchor", i);
    ExpectPoint(turned[i].in, {-plain[i].in.h, -plain[i].in.v}, "in", i);
  }
}

// The core handles collapse onto the moved centre (10, 20). The outer handles keep their offsets,
// now measured from that centre: 100 + 10 and −54.46 + 20.
TEST_F(OutlineTest, HandlesAtTheCentre) {
  p.coreHandlesAtCenter = 1;
  p.centerX = 10.0f;
  p.centerY = 20.0f;
  const auto s = Outline();
  ExpectPoint(s[1].in, {10, 20}, "core in", 1);
  ExpectPoint(s[1].out, {10, 20}, "core out", 1);
  ExpectPoint(s[0].in, {110, 20 - 54.46f}, "outer in", 0);
}

}  // namespace
}  // namespace shape
