// Every style changes the outline of the art it warps, enough to see, and no two styles change
// it alike: on a 2:1 box, the warped outline of each style lies at least 8 % of the box's
// height away from the box somewhere at bend 0.5 (15 % at bend 1), and the outlines of any two
// styles at bend 0.5 lie at least 5 % of the height apart somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/geometry/warp_patch.h"

namespace host::geometry {
namespace {

constexpr double kL = 100, kB = 50, kW = 200, kH = 100;
constexpr RealRect kBox{kL, kB + kH, kL + kW, kB};
constexpr int kPerEdge = 64;

const char* const kNames[] = {"",     "Arc",  "Arc Lower", "Arc Upper", "Arch",    "Bulge",
                              "Shell Lower",  "Shell Upper", "Flag",  "Wave",    "Fish",
                              "Rise", "Fish Eye", "Inflate",   "Squeeze", "Twist"};

// The box's outline, walked once around, mapped through the style: a closed polyline.
std::vector<Vec2> Outline(int style, float bend) {
  const WarpPatch patch(kBox, {style, bend, 0, 0, false});
  const Vec2 corners[] = {{kL, kB}, {kL + kW, kB}, {kL + kW, kB + kH}, {kL, kB + kH}};
  std::vector<Vec2> points;
  for (int e = 0; e < 4; ++e) {
    const Vec2 a = corners[e], b = corners[(e + 1) % 4];
    for (int k = 0; k < kPerEdge; ++k) points.push_back(patch.Map(a + (k / double(kPerEdge)) * (b - a)));
  }
  return points;
}

// Distance from p to the box's outline (inside or outside).
double DistanceToBox(Vec2 p) {
  const double dx = std::max({kL - p.x, p.x - (kL + kW), 0.0});
  const double dy = std::max({kB - p.y, p.y - (kB + kH), 0.0});
  if (dx > 0 || dy > 0) return std::hypot(dx, dy);
  return std::min({p.x - kL, kL + kW - p.x, p.y - kB, kB + kH - p.y});
}

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const double length2 = d.x * d.x + d.y * d.y;
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2, 0.0, 1.0) : 0.0;
  return Distance(p, a + t * d);
}

// The farthest any point of `from` lies from the closed polyline `to`.
double FarthestFrom(const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
  double farthest = 0;
  for (Vec2 p : from) {
    double nearest = INFINITY;
    for (std::size_t i = 0; i < to.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(p, to[i], to[(i + 1) % to.size()]));
    }
    farthest = std::max(farthest, nearest);
  }
  return farthest;
}

TEST(WarpOutlineTest, EveryStyleMovesTheOutlineVisibly) {
  struct Case {
    float bend;
    double least;  // share of the box's height
  };
  for (const Case c : {Case{0.5f, 0.08}, Case{1.0f, 0.15}}) {
    for (int style = kWarpArc; style <= kWarpTwist; ++style) {
      double departure = 0;
      for (Vec2 p : Outline(style, c.bend)) departure = std::max(departure, DistanceToBox(p));
      EXPECT_GE(departure, c.least * kH) << kNames[style] << " at bend " << c.bend;
    }
  }
}

TEST(WarpOutlineTest, NoTwoStylesGiveTheSameOutline) {
  std::vector<std::vector<Vec2>> outlines(kWarpTwist + 1);
  for (int style = kWarpArc; style <= kWarpTwist; ++style) outlines[style] = Outline(style, 0.5f);
  for (int a = kWarpArc; a <= kWarpTwist; ++a) {
    for (int b = a + 1; b <= kWarpTwist; ++b) {
      const double apart =
          std::max(FarthestFrom(outlines[a], outlines[b]), FarthestFrom(outlines[b], outlines[a]));
      EXPECT_GE(apart, 0.05 * kH) << kNames[a] << " and " << kNames[b];
    }
  }
}

}  // namespace
}  // namespace host::geometry
