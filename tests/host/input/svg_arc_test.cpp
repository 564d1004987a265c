// Arcs of path data as cubic curves: which of the four arcs the flags choose, radii that grow
// to reach, rotated ellipses, and how closely the curves follow the true arc.
#include "host/input/svg_arc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/geometry/bezier.h"
#include "host/input/svg_limits.h"
#include "host/input/svg_path_data.h"

namespace svg_input_test {
namespace {

using host::geometry::Cubic;
using host::geometry::Vec2;

// The cubic pieces of the outline's only subpath.
std::vector<Cubic> Pieces(const host::svg::Outline& outline) {
  std::vector<Cubic> pieces;
  if (outline.size() != 1) return pieces;
  const auto& p = outline[0].points;
  for (std::size_t i = 1; i < p.size(); ++i)
    pieces.push_back({p[i - 1].anchor, p[i - 1].out, p[i].in, p[i].anchor});
  return pieces;
}

struct ArcCase {
  const char* name;
  const char* d;
  Vec2 centre;
  Vec2 radii;  // in the ellipse's own axes
  double rotationDegrees;
  int pieces;    // a quarter turn at most each
  Vec2 through;  // a point of the arc that tells it from the other three
  Vec2 end;
};

class ArcTest : public ::testing::TestWithParam<ArcCase> {};

// Points of the curves lie on the ellipse within 0.03% of its radius (the error of a
// quarter-turn cubic is 0.027%); the arc passes through the point that tells it apart and ends
// exactly where the command said.
TEST_P(ArcTest, FollowsTheChosenArc) {
  const ArcCase& c = GetParam();
  host::svg::SegmentBudget budget(host::svg::kMaxSegments);
  const host::svg::PathData data = host::svg::ReadPathData(c.d, budget);
  ASSERT_EQ(data.error, "");
  const std::vector<Cubic> pieces = Pieces(data.outline);
  ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces);

  const double angle = c.rotationDegrees * std::acos(-1.0) / 180.0;
  // Distance from the centre in units of the ellipse's radius in that direction: 1 on it.
  const auto onEllipse = [&](Vec2 p) {
    const Vec2 d = p - c.centre;
    const double u = std::cos(angle) * d.x + std::sin(angle) * d.y;
    const double v = -std::sin(angle) * d.x + std::cos(angle) * d.y;
    return std::hypot(u / c.radii.x, v / c.radii.y);
  };
  double nearest = 1e9;
  for (const Cubic& piece : pieces) {
    for (int i = 0; i <= 20; ++i) {
      const Vec2 p = host::geometry::Evaluate(piece, i / 20.0);
      EXPECT_NEAR(onEllipse(p), 1.0, 3e-4) << c.d << " at t = " << i / 20.0;
      nearest = std::min(nearest, host::geometry::Distance(p, c.through));
    }
  }
  EXPECT_LT(nearest, 0.05 * std::max(c.radii.x, c.radii.y)) << "the arc misses the point";
  EXPECT_EQ(pieces.back().p3, c.end) << "the end is not exact";
}

// Sweep 1 turns from +x towards +y: clockwise on the page, where y runs down. From (0, 0) to
// (10, 10) with radius 10 the centre is (0, 10) or (10, 0).
const ArcCase kArcCases[] = {
    {"HalfCircleSweepOne", "M 0 0 A 10 10 0 0 1 20 0", {10, 0}, {10, 10}, 0, 2, {10, -10}, {20, 0}},
    {"HalfCircleSweepZero", "M 0 0 A 10 10 0 0 0 20 0", {10, 0}, {10, 10}, 0, 2, {10, 10}, {20, 0}},
    {"SmallArcSweepOne",
     "M 0 0 A 10 10 0 0 1 10 10",
     {0, 10},
     {10, 10},
     0,
     1,
     {7.0711, 2.9289},
     {10, 10}},
    {"SmallArcSweepZero",
     "M 0 0 A 10 10 0 0 0 10 10",
     {10, 0},
     {10, 10},
     0,
     1,
     {2.9289, 7.0711},
     {10, 10}},
    {"LargeArcSweepOne",
     "M 0 0 A 10 10 0 1 1 10 10",
     {10, 0},
     {10, 10},
     0,
     3,
     {17.0711, -7.0711},
     {10, 10}},
    {"LargeArcSweepZero",
     "M 0 0 A 10 10 0 1 0 10 10",
     {0, 10},
     {10, 10},
     0,
     3,
     {-7.0711, 17.0711},
     {10, 10}},
    {"RelativeEnd", "M 5 5 a 10 10 0 0 1 20 0", {15, 5}, {10, 10}, 0, 2, {15, -5}, {25, 5}},
    {"RadiiTooSmallGrowToReach",
     "M 0 0 A 1 1 0 0 1 20 0",
     {10, 0},
     {10, 10},
     0,
     2,
     {10, -10},
     {20, 0}},
    {"NegativeRadiiCountAsPositive",
     "M 0 0 A -10 -10 0 0 1 20 0",
     {10, 0},
     {10, 10},
     0,
     2,
     {10, -10},
     {20, 0}},
    {"RotatedEllipse", "M 0 0 A 20 10 90 0 1 0 40", {0, 20}, {20, 10}, 90, 2, {10, 20}, {0, 40}},
    {"FlagsWrittenWithoutSpaces",
     "M 0 0 A 10 10 0 0120 0",
     {10, 0},
     {10, 10},
     0,
     2,
     {10, -10},
     {20, 0}},
};

INSTANTIATE_TEST_SUITE_P(Flags, ArcTest, ::testing::ValuesIn(kArcCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace svg_input_test
