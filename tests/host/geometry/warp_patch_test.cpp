#include "host/geometry/warp_patch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

namespace host::geometry {
namespace {

// The box of most tests: left 100, top 300, W = 300, H = 200 (wider than tall, so that a
// swapped orientation would show).
constexpr RealRect kBox{100, 300, 400, 100};
constexpr double kL = 100, kT = 300, kW = 300, kH = 200;

// Positions are sums of a few products of values below 1e3: 1e-9 is far above rounding.
constexpr double kExact = 1e-9;

WarpParams Params(int style, float bend, float h = 0, float v = 0, bool vertical = false) {
  return {style, bend, h, v, vertical};
}

// Document point of box-frame fractions (s right, t down).
Vec2 Doc(double s, double t) { return {kL + s * kW, kT - t * kH}; }

// The map in the frame the style is written in: box frame, y down, with the box's width and
// height as the style sees them. In vertical orientation the style sees the box transposed
// (its top edge is the box's left edge), so q(s, t) = swap(Q(t, s)).
struct StyleFrame {
  WarpPatch patch;
  bool vertical;

  double W() const { return vertical ? kH : kW; }
  double H() const { return vertical ? kW : kH; }
  Vec2 q(double s, double t) const {
    const double bs = vertical ? t : s, bt = vertical ? s : t;
    const Vec2 p = patch.Map(Doc(bs, bt));
    const Vec2 box{p.x - kL, kT - p.y};
    return vertical ? Vec2{box.y, box.x} : box;
  }
  // Where (s, t) sits before the warp.
  Vec2 rest(double s, double t) const { return {s * W(), t * H()}; }
  bool fixed(double s, double t) const {
    return Distance(q(s, t), rest(s, t)) < kExact * 1e3;
  }
  bool edgeFixed(bool horizontalEdge, double at) const {
    for (double u : {0.0, 0.2, 0.5, 0.7, 1.0}) {
      if (!(horizontalEdge ? fixed(u, at) : fixed(at, u))) return false;
    }
    return true;
  }
  bool outlineFixed() const {
    return edgeFixed(true, 0) && edgeFixed(true, 1) && edgeFixed(false, 0) && edgeFixed(false, 1);
  }
  bool cornersFixed() const { return fixed(0, 0) && fixed(1, 0) && fixed(0, 1) && fixed(1, 1); }
};

struct StyleCase {
  int style;
  const char* name;
  // What the name promises, at bend 0.5, in the style's own frame (y down: smaller Y is up).
  std::function<void(const StyleFrame&)> looksLikeName;
};

const StyleCase kStyleCases[] = {
    {kWarpArc, "Arc",
     [](const StyleFrame& f) {
       EXPECT_LT(f.q(0.5, 0).y, 0);           // top edge rises in the middle
       EXPECT_LT(f.q(0.5, 1).y, f.H());       // so does the bottom edge
       EXPECT_LT(f.q(0, 0).x, 0);             // the top edge spreads beyond the box
       EXPECT_GT(f.q(0, 0).y, 0);             // and its ends come down
       EXPECT_TRUE(f.fixed(0, 1) && f.fixed(1, 1));
     }},
    {kWarpArcLower, "Arc Lower",
     [](const StyleFrame& f) {
       EXPECT_TRUE(f.edgeFixed(true, 0));     // flat top
       EXPECT_GT(f.q(0.5, 1).y, f.H());       // bottom bellies down
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpArcUpper, "Arc Upper",
     [](const StyleFrame& f) {
       EXPECT_TRUE(f.edgeFixed(true, 1));     // flat bottom
       EXPECT_LT(f.q(0.5, 0).y, 0);           // top bellies up
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpArch, "Arch",
     [](const StyleFrame& f) {
       EXPECT_LT(f.q(0.5, 0).y, 0);           // the whole band bows up
       EXPECT_LT(f.q(0.5, 1).y, f.H());
       EXPECT_NEAR(f.q(0.5, 1).y - f.q(0.5, 0).y, f.H(), kExact * 1e3);  // same bow
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpBulge, "Bulge",
     [](const StyleFrame& f) {
       EXPECT_LT(f.q(0.5, 0).y, 0);           // a lens: top up, bottom down
       EXPECT_GT(f.q(0.5, 1).y, f.H());
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpShellLower, "Shell Lower",
     [](const StyleFrame& f) {
       EXPECT_TRUE(f.edgeFixed(true, 0));     // flat top
       EXPECT_LT(f.q(0, 1).x, 0);             // a fan opening downward
       EXPECT_GT(f.q(1, 1).x, f.W());
       EXPECT_GT(f.q(0.5, 1).y, f.H());       // bottom bellies down
     }},
    {kWarpShellUpper, "Shell Upper",
     [](const StyleFrame& f) {
       EXPECT_TRUE(f.edgeFixed(true, 1));     // flat bottom
       EXPECT_LT(f.q(0, 0).x, 0);             // a fan opening upward
       EXPECT_GT(f.q(1, 0).x, f.W());
       EXPECT_LT(f.q(0.5, 0).y, 0);
     }},
    {kWarpFlag, "Flag",
     [](const StyleFrame& f) {
       EXPECT_LT(f.q(0.25, 0).y, 0);          // the top edge is an S
       EXPECT_GT(f.q(0.75, 0).y, 0);
       for (double s : {0.1, 0.3, 0.6, 0.9}) {  // parallel edges
         EXPECT_NEAR(f.q(s, 1).y - f.q(s, 0).y, f.H(), kExact * 1e3);
       }
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpWave, "Wave",
     [](const StyleFrame& f) {
       // Both edges undulate in phase, one and a half periods: up, down, up.
       for (double t : {0.0, 1.0}) {
         EXPECT_LT(f.q(1 / 6.0, t).y, t * f.H() - 0.1 * f.H());
         EXPECT_GT(f.q(0.5, t).y, t * f.H() + 0.1 * f.H());
         EXPECT_LT(f.q(5 / 6.0, t).y, t * f.H() - 0.1 * f.H());
       }
       for (double s : {0.1, 0.3, 0.6, 0.9}) {  // the art between ripples with the edges
         EXPECT_NEAR(f.q(s, 0.5).y - f.q(s, 0).y, 0.5 * f.H(), kExact * 1e3);
       }
       EXPECT_TRUE(f.edgeFixed(false, 0));    // straight left and right edges
       EXPECT_TRUE(f.edgeFixed(false, 1));
     }},
    {kWarpFish, "Fish",
     [](const StyleFrame& f) {
       EXPECT_GT(f.q(0.25, 1).y - f.q(0.25, 0).y, f.H());  // fat body
       EXPECT_LT(f.q(0.75, 1).y - f.q(0.75, 0).y, f.H());  // pinched tail
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpRise, "Rise",
     [](const StyleFrame& f) {
       EXPECT_GT(f.q(0, 0).y, 0);             // one end drops
       EXPECT_TRUE(f.fixed(1, 0) && f.fixed(1, 1));
       for (int i = 0; i < 10; ++i) {          // a ramp of constant height
         const double s = i / 10.0;
         EXPECT_GT(f.q(s, 0).y, f.q(s + 0.1, 0).y);
         EXPECT_NEAR(f.q(s, 1).y - f.q(s, 0).y, f.H(), kExact * 1e3);
       }
     }},
    {kWarpFishEye, "Fish Eye",
     [](const StyleFrame& f) {
       EXPECT_TRUE(f.fixed(0.5, 0.5));
       const double e = 0.01;                 // the middle is magnified
       EXPECT_GT(f.q(0.5 + e, 0.5).x - f.q(0.5 - e, 0.5).x, 2 * e * f.W() * 1.3);
       EXPECT_GT(f.q(0.5, 0.5 + e).y - f.q(0.5, 0.5 - e).y, 2 * e * f.H() * 1.3);
       EXPECT_LT(f.q(0.5, 0).y, f.q(0, 0).y);  // every edge bows out, most at its middle
       EXPECT_GT(f.q(0.5, 1).y, f.q(0, 1).y);
       EXPECT_LT(f.q(0, 0.5).x, f.q(0, 0).x);
       EXPECT_GT(f.q(1, 0.5).x, f.q(1, 0).x);
       EXPECT_LT(f.q(0.5, 0).y, -0.1 * f.H());
     }},
    {kWarpInflate, "Inflate",
     [](const StyleFrame& f) {
       EXPECT_LT(f.q(0.5, 0).y, 0);           // a cushion: every side bulges out
       EXPECT_GT(f.q(0.5, 1).y, f.H());
       EXPECT_LT(f.q(0, 0.5).x, 0);
       EXPECT_GT(f.q(1, 0.5).x, f.W());
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpSqueeze, "Squeeze",
     [](const StyleFrame& f) {
       EXPECT_LT(f.q(0.5, 0).y, 0);           // top and bottom bulge out
       EXPECT_GT(f.q(0.5, 1).y, f.H());
       EXPECT_GT(f.q(0, 0.5).x, 0);           // the sides are squeezed in
       EXPECT_LT(f.q(1, 0.5).x, f.W());
       EXPECT_TRUE(f.cornersFixed());
     }},
    {kWarpTwist, "Twist",
     [](const StyleFrame& f) {
       EXPECT_TRUE(f.fixed(0.5, 0.5));
       // Four points around the centre all turn the same way (a swirl), by a visible amount.
       const Vec2 c = f.rest(0.5, 0.5);
       int turns = 0;
       for (auto [s, t] : {std::pair{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}}) {
         const Vec2 a = f.rest(s, t) - c, b = f.q(s, t) - c;
         const double sine = (a.x * b.y - a.y * b.x) / (Length(a) * Length(b));
         EXPECT_GT(std::abs(sine), 0.1);
         turns += sine > 0 ? 1 : -1;
       }
       EXPECT_EQ(std::abs(turns), 4);
       // The top edge becomes an S (one half rises, the other sinks); the sides lean.
       EXPECT_LT(f.q(0.25, 0).y * f.q(0.75, 0).y, 0);
       EXPECT_GT(std::abs(f.q(0, 0).x - f.q(0, 1).x), 0.1 * f.H());
     }},
};

class StyleLooksLikeItsName : public ::testing::TestWithParam<std::tuple<StyleCase, bool>> {};

TEST_P(StyleLooksLikeItsName, AtBendHalf) {
  const auto& [c, vertical] = GetParam();
  const StyleFrame frame{WarpPatch(kBox, Params(c.style, 0.5f, 0, 0, vertical)), vertical};
  ASSERT_FALSE(frame.patch.IsIdentity());
  c.looksLikeName(frame);
}

INSTANTIATE_TEST_SUITE_P(
    AllStyles, StyleLooksLikeItsName,
    ::testing::Combine(::testing::ValuesIn(kStyleCases), ::testing::Bool()),
    [](const auto& info) {
      std::string name = std::get<0>(info.param).name;
      std::erase(name, ' ');
      return name + (std::get<1>(info.param) ? "Vertical" : "Horizontal");
    });

// Orientation ------------------------------------------------------------------------------

TEST(WarpOrientationTest, VerticalArcBulgesTheLeftEdgeLeft) {
  const WarpPatch patch(kBox, Params(kWarpArc, 0.5f, 0, 0, true));
  EXPECT_LT(patch.Map(Doc(0, 0.5)).x, kL);
  EXPECT_LT(patch.Map(Doc(1, 0.5)).x, kL + kW);
  // And the horizontal edges' ends move outwards vertically, not sideways.
  EXPECT_GT(patch.Map(Doc(0, 0)).y, kT);
}

TEST(WarpOrientationTest, VerticalFlagWavesTheLeftEdge) {
  const WarpPatch patch(kBox, Params(kWarpFlag, 0.5f, 0, 0, true));
  EXPECT_NE(patch.Map(Doc(0, 0.25)).x, kL);
  EXPECT_LT((patch.Map(Doc(0, 0.25)).x - kL) * (patch.Map(Doc(0, 0.75)).x - kL), 0);
  for (double s : {0.0, 0.5, 1.0}) EXPECT_NEAR(patch.Map(Doc(s, 0)).y, kT, kExact);
}

TEST(WarpOrientationTest, TwistIgnoresTheFlag) {
  for (float bend : {-0.6f, 0.4f}) {
    const WarpPatch h(kBox, Params(kWarpTwist, bend, 0.2f, -0.1f, false));
    const WarpPatch v(kBox, Params(kWarpTwist, bend, 0.2f, -0.1f, true));
    for (Vec2 p : {Doc(0.2, 0.3), Doc(0.9, 0.6), Doc(-0.5, 1.5)}) EXPECT_EQ(h.Map(p), v.Map(p));
  }
}

TEST(WarpOrientationTest, VerticalWaveUndulatesTheSidesAndKeepsTopAndBottomStraight) {
  const WarpPatch patch(kBox, Params(kWarpWave, 0.5f, 0, 0, true));
  for (double s : {0.0, 1.0}) {
    EXPECT_LT(patch.Map(Doc(s, 1 / 6.0)).x, Doc(s, 0).x - 10);  // in phase
    EXPECT_GT(patch.Map(Doc(s, 0.5)).x, Doc(s, 0).x + 10);
  }
  for (double s : {0.0, 0.3, 1.0}) {
    EXPECT_NEAR(Distance(patch.Map(Doc(s, 0)), Doc(s, 0)), 0, kExact);
    EXPECT_NEAR(Distance(patch.Map(Doc(s, 1)), Doc(s, 1)), 0, kExact);
  }
}

TEST(WarpOrientationTest, DistortionsAreNotSwapped) {
  // v' > 0 narrows the top edge whatever the orientation.
  for (bool vertical : {false, true}) {
    const WarpPatch patch(kBox, Params(kWarpArc, 0.0f, 0, 0.5f, vertical));
    EXPECT_NEAR(patch.Map(Doc(1, 0)).x - patch.Map(Doc(0, 0)).x, 0.5 * kW, kExact);
  }
}

// Negative bends ---------------------------------------------------------------------------

TEST(WarpBendSignTest, NegativeBendsTurnTheShapeOver) {
  const auto at = [](int style, double s, double t) {
    return WarpPatch(kBox, Params(style, -0.5f)).Map(Doc(s, t));
  };
  EXPECT_LT(at(kWarpArc, 0.5, 0).y, kT);          // Arc sags: the mirror of the rainbow
  EXPECT_LT(at(kWarpArc, 0.5, 1).y, kT - kH);
  EXPECT_LT(at(kWarpArch, 0.5, 0).y, kT);         // Arch bows down
  EXPECT_LT(at(kWarpBulge, 0.5, 0).y, kT);        // Bulge pinches the middle
  EXPECT_GT(at(kWarpBulge, 0.5, 1).y, kT - kH);
  EXPECT_LT(at(kWarpFishEye, 0.6, 0.5).x, Doc(0.6, 0.5).x);  // Fish Eye shrinks the middle
  EXPECT_LT(at(kWarpFishEye, 0.5, 0).y, at(kWarpFishEye, 0, 0).y);  // and bows the edges in
  EXPECT_GT(at(kWarpFishEye, 0, 0.5).x, at(kWarpFishEye, 0, 0).x);
}

TEST(WarpBendSignTest, OppositeBendsMirrorWaveAndTurnTwistTheOtherWay) {
  const Vec2 centre = Doc(0.5, 0.5);
  for (float bend : {0.3f, 1.0f}) {
    const WarpPatch up(kBox, Params(kWarpWave, bend)), down(kBox, Params(kWarpWave, -bend));
    for (double s : {0.1, 0.4, 0.8}) {
      EXPECT_NEAR(up.Map(Doc(s, 0)).y - kT, kT - down.Map(Doc(s, 0)).y, kExact) << s;
    }
    const WarpPatch cw(kBox, Params(kWarpTwist, bend)), ccw(kBox, Params(kWarpTwist, -bend));
    for (Vec2 p : {Doc(0.3, 0.4), Doc(0.9, 0.1)}) {
      const Vec2 a = cw.Map(p) - centre, b = ccw.Map(p) - centre, rest = p - centre;
      const double turnCw = std::atan2(rest.x * a.y - rest.y * a.x, rest.x * a.x + rest.y * a.y);
      const double turnCcw = std::atan2(rest.x * b.y - rest.y * b.x, rest.x * b.x + rest.y * b.y);
      EXPECT_NEAR(turnCw, -turnCcw, 1e-12);
      EXPECT_LT(turnCw, 0);  // clockwise on the page (y up)
    }
  }
}

TEST(WarpBendSignTest, ArcEdgesAreConcentricCircles) {
  // Bend 0.5: a quarter circle. Bottom edge chord W, half angle theta = pi/4, radius
  // rho = W / (2 sin theta); the top edge has radius rho + H about the same centre. A cubic
  // arc strays from its circle by less than 3e-4 of the radius at this angle.
  const WarpPatch patch(kBox, Params(kWarpArc, 0.5f));
  const double theta = std::numbers::pi / 4, rho = kW / (2 * std::sin(theta));
  const Vec2 centre{kL + kW / 2, (kT - kH) - rho * std::cos(theta)};
  for (double s = 0; s <= 1.0; s += 0.125) {
    EXPECT_NEAR(Distance(patch.Map(Doc(s, 1)), centre), rho, 3e-4 * rho) << s;
    EXPECT_NEAR(Distance(patch.Map(Doc(s, 0)), centre), rho + kH, 3e-4 * (rho + kH)) << s;
  }
}

// Every style but the arcs has a closed form in u = 2s - 1, v = 2t - 1 (t down), which the
// map must reproduce.
struct ClosedForm {
  int style;
  std::function<Vec2(double b, double u, double v)> delta;  // (du, dv)
};

TEST(WarpClosedFormTest, StylesMatchTheirClosedForms) {
  const double ratio = kH / kW;  // a height in units of the width
  const ClosedForm forms[] = {
      {kWarpFlag, [](double b, double u, double) { return Vec2{0, 3 * b * u * (1 - u * u)}; }},
      {kWarpWave,
       [](double b, double u, double) {  // amplitude 0.3 H b, 1.5 periods
         return Vec2{0, -0.6 * b * std::sin(3 * std::numbers::pi * (u + 1) / 2)};
       }},
      {kWarpFish,
       [](double b, double u, double v) { return Vec2{0, -3 * b * u * v * (1 - u * u)}; }},
      {kWarpRise,
       [](double b, double u, double) { return Vec2{0, b * (1 - u) * (1 - u) * (2 + u)}; }},
      {kWarpFishEye,
       [](double b, double u, double v) {
         const double k = b > 0 ? b : 0.6 * b, gain = k / (1 + u * u + v * v);
         return Vec2{gain * u, gain * v};
       }},
      {kWarpTwist,
       [ratio](double b, double u, double v) {
         // Turned about the centre by pi/2 b / (1 + r^2 / R0^2), R0 half the half-diagonal;
         // in units of half the width.
         const double y = v * ratio, r0 = 0.5 * std::hypot(1.0, ratio);
         const double a = std::numbers::pi / 2 * b / (1 + (u * u + y * y) / (r0 * r0));
         const double x1 = u * std::cos(a) - y * std::sin(a), y1 = u * std::sin(a) + y * std::cos(a);
         return Vec2{x1 - u, (y1 - y) / ratio};
       }},
  };
  // Bends where Fish does not ease its bend yet (up to 0.56).
  for (const auto& form : forms) {
    for (float bend : {-0.8f, -0.5f, 0.2f, 1.0f}) {
      if (form.style == kWarpFish && std::abs(bend) > 0.56f) continue;
      const double b = bend;
      const WarpPatch patch(kBox, Params(form.style, bend));
      for (double s = 0; s <= 1.0; s += 0.25) {
        for (double t = 0; t <= 1.0; t += 0.25) {
          const Vec2 d = form.delta(b, 2 * s - 1, 2 * t - 1);
          const Vec2 expected = Doc(s + d.x / 2, t + d.y / 2);
          EXPECT_NEAR(Distance(patch.Map(Doc(s, t)), expected), 0.0, 1e-9 * kW)
              << "style " << form.style << " b " << b << " s " << s << " t " << t;
        }
      }
    }
  }
}

TEST(WarpClosedFormTest, FishEyeGrowsTheCentreUpToTwiceAndShrinksItToTwoFifths) {
  struct Case {
    float bend;
    double gain;
  };
  for (const Case c : {Case{0.2f, 1.2}, Case{1.0f, 2.0}, Case{-0.5f, 0.7}, Case{-1.0f, 0.4}}) {
    const Jacobian j = WarpPatch(kBox, Params(kWarpFishEye, c.bend)).JacobianAt(Doc(0.5, 0.5));
    EXPECT_NEAR(j.xx, c.gain, 1e-7) << c.bend;
    EXPECT_NEAR(j.yy, c.gain, 1e-7) << c.bend;
    EXPECT_NEAR(j.xy, 0.0, kExact);
    EXPECT_NEAR(j.yx, 0.0, kExact);
  }
}

TEST(WarpClosedFormTest, FishEyeKeepsACircleRoundAndGrowsIt) {
  // A square box: the lens's rings are circles about the centre.
  const WarpPatch patch(RealRect{0, 200, 200, 0}, Params(kWarpFishEye, 0.7f));
  const Vec2 centre{100, 100};
  const double radius = Distance(patch.Map({100 + 60, 100}), centre);
  EXPECT_GT(radius, 60 * 1.2);
  for (double a = 0; a < 2 * std::numbers::pi; a += 0.3) {
    const Vec2 p = centre + 60 * Vec2{std::cos(a), std::sin(a)};
    EXPECT_NEAR(Distance(patch.Map(p), centre), radius, 1e-9) << a;
  }
}

TEST(WarpClosedFormTest, TwistKeepsEveryRingsRadiusAndTurnsTheMiddleMost) {
  const Vec2 centre = Doc(0.5, 0.5);
  const WarpPatch patch(kBox, Params(kWarpTwist, 0.8f));
  double last = INFINITY;
  for (double r : {10.0, 50.0, 100.0, 180.0}) {
    const Vec2 p = centre + Vec2{r * 0.6, r * 0.8}, q = patch.Map(p);
    EXPECT_NEAR(Distance(q, centre), r, 1e-9);
    const Vec2 a = p - centre, b = q - centre;
    const double turn = std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
    EXPECT_LT(turn, last) << r;
    last = turn;
  }
}

TEST(WarpClosedFormTest, FishEasesIntoAFifthLessThanItsFullBend) {
  // The top edge's depth at u = -1/sqrt(3), where the wave is steepest, in units of H.
  auto depth = [](float bend) {
    const WarpPatch patch(kBox, Params(kWarpFish, bend));
    return (kT - patch.Map(Doc(0.5 - 0.5 / std::sqrt(3.0), 0)).y) / kH;
  };
  double last = 0.0;
  for (float bend : {0.5f, 0.7f, 0.9f, 1.0f}) {
    EXPECT_GT(std::abs(depth(bend)), last) << bend;
    last = std::abs(depth(bend));
  }
  const double full = std::abs(depth(0.5f)) / 0.5;  // per unit of bend, below the knee
  EXPECT_NEAR(std::abs(depth(1.0f)), 0.78 * full, 1e-9);
}

// Identity ---------------------------------------------------------------------------------

TEST(WarpIdentityTest, BendZeroWithoutDistortionLeavesPointsUnchanged) {
  for (int style = kWarpArc; style <= kWarpTwist; ++style) {
    for (bool vertical : {false, true}) {
      const WarpParams params = Params(style, 0.0f, 0, 0, vertical);
      const WarpPatch patch(kBox, params);
      EXPECT_TRUE(patch.IsIdentity());
      for (Vec2 p : {Doc(0.3, 0.6), Doc(-1, 2), Vec2{-1e6, 3e7}}) EXPECT_EQ(patch.Map(p), p);
      // The net each style builds at bend 0 is itself the uniform (identity) net.
      const ControlNet net = BuildControlNet(kW, kH, params);
      const ControlNet uniform = UniformNet(net.rows, net.cols, kW, kH);
      for (int j = 0; j < net.rows; ++j)
        for (int i = 0; i < net.cols; ++i)
          EXPECT_NEAR(Distance(net.c[j][i], uniform.c[j][i]), 0.0, kExact)
              << "style " << style << " row " << j << " col " << i;
    }
  }
}

TEST(WarpIdentityTest, StyleZeroOrOutOfRangeIgnoresBendAndDistortion) {
  for (int style : {0, -1, 16, 1000}) {
    const WarpPatch patch(kBox, Params(style, 0.7f, 0.5f, -0.5f));
    EXPECT_TRUE(patch.IsIdentity()) << style;
    EXPECT_EQ(patch.Map(Doc(0.2, 0.9)), Doc(0.2, 0.9));
  }
}

TEST(WarpIdentityTest, PointOrNonFiniteBoxIsNotWarped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const RealRect boxes[] = {
      {100, 300, 100, 300},                   // a point
      {100, 300, 100.00001f, 300.00001f},     // below the resolution of the coordinates
      {nan, 300, 400, 100},
      {100, inf, 400, 100},
  };
  for (const RealRect& box : boxes) {
    const WarpPatch patch(box, Params(kWarpArc, 1.0f, 0.5f, 0.5f));
    EXPECT_TRUE(patch.IsIdentity());
    EXPECT_EQ(patch.Map(Vec2{123, 456}), (Vec2{123, 456}));
  }
}

TEST(WarpIdentityTest, FlatBoxGrowsIntoASquareCentredOnIt) {
  struct Case {
    RealRect flat, square;
  };
  const Case cases[] = {
      {{100, 300, 400, 300}, {100, 450, 400, 150}},           // horizontal line
      {{250, 500, 250, 100}, {50, 500, 450, 100}},            // vertical line
      {{100, 300, 400, 300.00001f}, {100, 450, 400, 150}},    // height below the resolution
  };
  for (const Case& c : cases) {
    for (int style : {kWarpArc, kWarpFlag, kWarpShellLower}) {
      const WarpPatch flat(c.flat, Params(style, 0.6f, 0.2f, -0.3f));
      const WarpPatch square(c.square, Params(style, 0.6f, 0.2f, -0.3f));
      EXPECT_FALSE(flat.IsIdentity());
      EXPECT_EQ(flat.Extent(), square.Extent());
      for (Vec2 p : {Vec2{100, 300}, Vec2{250, 300}, Vec2{250, 200}, Vec2{400, 100}})
        EXPECT_LT(Distance(flat.Map(p), square.Map(p)), 1e-3) << style;
    }
  }
  // A line across the middle of the box bends with the style.
  const WarpPatch arc(cases[0].flat, Params(kWarpArc, 0.5f));
  EXPECT_GT(arc.Map({250, 300}).y, arc.Map({100, 300}).y + 50);
}

TEST(WarpIdentityTest, BoxGivenUpsideDownWarpsLikeTheNormalBox) {
  const WarpPatch normal(kBox, Params(kWarpArc, 0.5f));
  const WarpPatch flipped(RealRect{400, 100, 100, 300}, Params(kWarpArc, 0.5f));
  EXPECT_EQ(normal.Map(Doc(0.3, 0.2)), flipped.Map(Doc(0.3, 0.2)));
}

// Distortion -------------------------------------------------------------------------------

TEST(WarpDistortionTest, VerticalDistortionNarrowsTheTopAndWidensTheBottom) {
  for (float vertical : {0.5f, -0.3f, 1.0f}) {
    const double v = vertical;
    // Whatever the net's degree, the taper is the same polynomial.
    for (int style : {kWarpArc, kWarpWave, kWarpFishEye, kWarpInflate}) {
      const WarpPatch patch(kBox, Params(style, 0.0f, 0, vertical));
      const double top = patch.Map(Doc(1, 0)).x - patch.Map(Doc(0, 0)).x;
      const double bottom = patch.Map(Doc(1, 1)).x - patch.Map(Doc(0, 1)).x;
      EXPECT_NEAR(top, (1 - v) * kW, kExact) << style;
      EXPECT_NEAR(bottom, (1 + v) * kW, kExact) << style;
      EXPECT_NEAR(patch.Map(Doc(0.5, 0)).x, kL + kW / 2, kExact);  // about the middle
      EXPECT_NEAR(patch.Map(Doc(0, 0)).y, kT, kExact);             // edges stay level
    }
  }
}

TEST(WarpDistortionTest, HorizontalDistortionShortensTheLeftAndLengthensTheRight) {
  for (float horizontal : {0.5f, -0.4f}) {
    const double h = horizontal;
    for (int style : {kWarpFlag, kWarpSqueeze, kWarpTwist}) {
      const WarpPatch patch(kBox, Params(style, 0.0f, horizontal, 0));
      const double left = patch.Map(Doc(0, 0)).y - patch.Map(Doc(0, 1)).y;
      const double right = patch.Map(Doc(1, 0)).y - patch.Map(Doc(1, 1)).y;
      EXPECT_NEAR(left, (1 - h) * kH, kExact) << style;
      EXPECT_NEAR(right, (1 + h) * kH, kExact) << style;
      EXPECT_NEAR(patch.Map(Doc(0, 0.5)).y, kT - kH / 2, kExact);
    }
  }
}

TEST(WarpDistortionTest, TapersTheBentArtWithoutChangingItsHeight) {
  // The taper follows the style: the top arc of Arc keeps its rise (heights do not taper) and
  // its chord narrows by the top edge's factor.
  auto rise = [](float v) {
    const WarpPatch patch(kBox, Params(kWarpArc, 0.5f, 0, v));
    return patch.Map(Doc(0.5, 0)).y - patch.Map(Doc(0, 0)).y;
  };
  EXPECT_NEAR(rise(0.5f), rise(0.0f), kExact);
  const WarpPatch plain(kBox, Params(kWarpArch, 0.5f));
  const WarpPatch tapered(kBox, Params(kWarpArch, 0.5f, 0, 0.5f));
  auto chord = [](const WarpPatch& p) { return p.Map(Doc(1, 0)).x - p.Map(Doc(0, 0)).x; };
  EXPECT_NEAR(chord(tapered), 0.5 * chord(plain), kExact);
}

TEST(WarpDistortionTest, TaperStaysPositiveBeyondTheBox) {
  // Far above a box whose top edge narrows to a quarter, the factor keeps shrinking but never
  // reaches zero or turns over: widths keep their direction.
  const WarpPatch patch(kBox, Params(kWarpRise, 0.0f, 0, 0.75f));
  double last = kW;
  for (double t : {0.0, -0.5, -1.0, -3.0}) {
    const double width = patch.Map(Doc(1, t)).x - patch.Map(Doc(0, t)).x;
    EXPECT_GT(width, 0.0) << t;
    EXPECT_LT(width, last) << t;
    last = width;
  }
}

TEST(WarpDistortionTest, OutOfRangeAndNonFiniteValuesAreClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Vec2 p = Doc(0.3, 0.4);
  auto map = [&](float bend, float h, float v) {
    return WarpPatch(kBox, Params(kWarpBulge, bend, h, v)).Map(p);
  };
  EXPECT_EQ(map(7.0f, 0, 0), map(1.0f, 0, 0));
  EXPECT_EQ(map(-inf, 0, 0), map(-1.0f, 0, 0));
  EXPECT_EQ(map(nan, 0.2f, 0), map(0.0f, 0.2f, 0));
  EXPECT_EQ(map(0.3f, 2.0f, -inf), map(0.3f, 1.0f, -1.0f));
  EXPECT_EQ(map(0.3f, nan, nan), map(0.3f, 0, 0));
  EXPECT_TRUE(WarpPatch(kBox, Params(kWarpBulge, nan, nan, nan)).IsIdentity());
}

// Jacobian ---------------------------------------------------------------------------------

TEST(WarpJacobianTest, MatchesCentralDifferencesForEveryStyle) {
  // Step 1e-5 pt on a 300 pt box: rounding ~ 1e-13 / h = 1e-8, and truncation ~ h^2 |Phi'''|
  // is far smaller. Where the style's image crosses the box's lines the taper is smooth to the
  // first derivative only, and a difference across that line errs by ~ h |jump of f''|, below
  // 1e-6 with this step.
  const double h = 1e-5;
  for (int style = kWarpArc; style <= kWarpTwist; ++style) {
    for (bool vertical : {false, true}) {
      for (float bend : {-0.7f, 0.9f}) {
        const WarpPatch patch(kBox, Params(style, bend, 0.3f, -0.2f, vertical));
        for (Vec2 p : {Doc(0.5, 0.5), Doc(0.1, 0.8), Doc(1, 0), Doc(-0.3, 1.4)}) {
          const Jacobian j = patch.JacobianAt(p);
          const Vec2 dx = (1 / (2 * h)) * (patch.Map(p + Vec2{h, 0}) - patch.Map(p - Vec2{h, 0}));
          const Vec2 dy = (1 / (2 * h)) * (patch.Map(p + Vec2{0, h}) - patch.Map(p - Vec2{0, h}));
          EXPECT_NEAR(j.xx, dx.x, 1e-6) << style;
          EXPECT_NEAR(j.yx, dx.y, 1e-6) << style;
          EXPECT_NEAR(j.xy, dy.x, 1e-6) << style;
          EXPECT_NEAR(j.yy, dy.y, 1e-6) << style;
          const MappedPoint both = patch.MapWithJacobian(p);
          EXPECT_EQ(both.point, patch.Map(p));
        }
      }
    }
  }
}

TEST(WarpJacobianTest, IdentityHasTheUnitJacobian) {
  const Jacobian j = WarpPatch(kBox, Params(kWarpArc, 0.0f)).JacobianAt(Doc(0.2, 0.2));
  EXPECT_EQ(j.xx, 1.0);
  EXPECT_EQ(j.xy, 0.0);
  EXPECT_EQ(j.yx, 0.0);
  EXPECT_EQ(j.yy, 1.0);
}

TEST(WarpPatchTest, PointsOutsideTheBoxExtrapolateSmoothly) {
  const WarpPatch patch(kBox, Params(kWarpArc, 0.5f));
  const Vec2 outside = patch.Map(Doc(1.5, -0.5));
  EXPECT_TRUE(std::isfinite(outside.x) && std::isfinite(outside.y));
  // Continuity across the edge.
  EXPECT_NEAR(Distance(patch.Map(Doc(1.0 + 1e-9, 0.5)), patch.Map(Doc(1.0, 0.5))), 0.0, 1e-6);
}

TEST(WarpPatchTest, NonFinitePointsGiveNonFiniteResults) {
  const WarpPatch patch(kBox, Params(kWarpTwist, 0.5f));
  const Vec2 p = patch.Map({std::numeric_limits<double>::quiet_NaN(), 0});
  EXPECT_TRUE(std::isnan(p.x) || std::isnan(p.y));
}

}  // namespace
}  // namespace host::geometry
