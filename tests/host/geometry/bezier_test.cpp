#include "host/geometry/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/host/geometry/geometry_fixtures.h"

namespace host::geometry {
namespace {

using testing::Circle;
using testing::Corner;
using testing::Smooth;

// Double arithmetic on values of a few hundred points: 1e-9 is far above rounding noise.
constexpr double kExact = 1e-9;

const Cubic kS{{0, 0}, {100, 200}, {200, -100}, {300, 50}};   // an S with an inflection
const Cubic kLoop{{0, 0}, {300, 200}, {-100, 200}, {200, 0}};  // a self-intersecting loop

Vec2 DeCasteljau(const Cubic& c, double t) {
  auto lerp = [t](Vec2 a, Vec2 b) { return a + t * (b - a); };
  const Vec2 a = lerp(c.p0, c.p1), b = lerp(c.p1, c.p2), d = lerp(c.p2, c.p3);
  return lerp(lerp(a, b), lerp(b, d));
}

TEST(CubicTest, EvaluateHitsTheEndsExactlyAndAgreesWithDeCasteljau) {
  EXPECT_EQ(Evaluate(kS, 0.0), kS.p0);
  EXPECT_EQ(Evaluate(kS, 1.0), kS.p3);
  for (double t : {0.1, 0.25, 0.5, 0.8, 0.99}) {
    EXPECT_NEAR(Distance(Evaluate(kS, t), DeCasteljau(kS, t)), 0.0, kExact) << t;
  }
}

TEST(CubicTest, DerivativeMatchesCentralDifferences) {
  const double h = 1e-6;
  for (const Cubic& c : {kS, kLoop}) {
    for (double t : {0.0, 0.3, 0.5, 0.9, 1.0}) {
      const Vec2 fd = (1.0 / (2.0 * h)) * (Evaluate(c, t + h) - Evaluate(c, t - h));
      EXPECT_NEAR(Distance(Derivative(c, t), fd), 0.0, 1e-5) << t;
    }
  }
  EXPECT_EQ(Derivative(kS, 0.0), 3.0 * (kS.p1 - kS.p0));
}

TEST(CubicTest, SplitHalvesTraceTheCurveAndShareTheSplitPoint) {
  for (double t : {0.2, 0.5, 0.7}) {
    const auto [left, right] = Split(kLoop, t);
    EXPECT_EQ(left.p0, kLoop.p0);
    EXPECT_EQ(right.p3, kLoop.p3);
    EXPECT_EQ(left.p3, right.p0);
    for (double u : {0.0, 0.3, 0.6, 1.0}) {
      EXPECT_NEAR(Distance(Evaluate(left, u), Evaluate(kLoop, t * u)), 0.0, kExact);
      EXPECT_NEAR(Distance(Evaluate(right, u), Evaluate(kLoop, t + (1 - t) * u)), 0.0, kExact);
    }
  }
}

TEST(CubicTest, SubCurveCoversItsInterval) {
  const Cubic part = SubCurve(kS, 0.25, 0.6);
  for (double u : {0.0, 0.5, 1.0}) {
    EXPECT_NEAR(Distance(Evaluate(part, u), Evaluate(kS, 0.25 + 0.35 * u)), 0.0, kExact);
  }
}

// Bounds of a curve from 20001 samples: each true extreme is within (1/20000)^2 |B''| / 8,
// far below 1e-4 for these curves.
Box SampledBounds(const Cubic& c) {
  Box b{c.p0.x, c.p0.y, c.p0.x, c.p0.y};
  for (int i = 0; i <= 20000; ++i) {
    const Vec2 p = Evaluate(c, i / 20000.0);
    b = {std::min(b.minX, p.x), std::min(b.minY, p.y), std::max(b.maxX, p.x),
         std::max(b.maxY, p.y)};
  }
  return b;
}

TEST(CubicBoundsTest, AreTheCurvesExtremesNotTheControlPoints) {
  const Cubic flatTop{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  const Cubic nearLinearX{{0, 0}, {10, 50}, {20, -50}, {30.000001, 0}};
  for (const Cubic& c : {kS, kLoop, flatTop, nearLinearX}) {
    const Box exact = CubicBounds(c), sampled = SampledBounds(c);
    EXPECT_NEAR(exact.minX, sampled.minX, 1e-4);
    EXPECT_NEAR(exact.maxX, sampled.maxX, 1e-4);
    EXPECT_NEAR(exact.minY, sampled.minY, 1e-4);
    EXPECT_NEAR(exact.maxY, sampled.maxY, 1e-4);
    EXPECT_LE(exact.minX, sampled.minX);
    EXPECT_GE(exact.maxY, sampled.maxY);
  }
  EXPECT_NEAR(CubicBounds(flatTop).maxY, 75.0, kExact);  // the handles reach 100
}

// Path tight bounds --------------------------------------------------------------------

constexpr double kR = 100.0, kCx = 200.0, kCy = 300.0;
// A four-arc cubic circle bulges outwards by at most 2.8e-4 r.
constexpr double kCircleError = 2.8e-4 * kR;

TEST(TightBoundsTest, CircleWhoseHandlesStickOutIsBoundedByTheCurve) {
  // Anchors at 45, 135, 225 and 315 degrees: every handle reaches 1.098 r beyond the centre.
  const auto circle = Circle(kCx, kCy, kR, 4, std::numbers::pi / 4);
  float handleTop = -1e9f;
  for (const auto& s : circle) handleTop = std::max({handleTop, s.in.v, s.out.v});
  ASSERT_GT(handleTop, kCy + 1.09 * kR);

  const auto box = TightBounds(circle, true);
  ASSERT_TRUE(box.has_value());
  EXPECT_NEAR(box->top, kCy + kR, kCircleError);
  EXPECT_NEAR(box->bottom, kCy - kR, kCircleError);
  EXPECT_NEAR(box->left, kCx - kR, kCircleError);
  EXPECT_NEAR(box->right, kCx + kR, kCircleError);
  EXPECT_GE(box->top, kCy + kR);  // the cubic arcs lie just outside the circle
}

TEST(TightBoundsTest, ClosingSegmentCountsOnlyWhenClosed) {
  // Two anchors on the x axis; the closing segment (second anchor back to the first) swings
  // down to y = -75 through the handles at y = -100.
  const std::vector<PathSegment> path{
      Smooth(0, 0, 0, -100, 0, 0),
      Smooth(100, 0, 100, 0, 100, -100),
  };
  const auto open = TightBounds(path, false);
  const auto closed = TightBounds(path, true);
  ASSERT_TRUE(open && closed);
  EXPECT_FLOAT_EQ(open->bottom, 0.0f);
  EXPECT_NEAR(closed->bottom, -75.0, 1e-4);
  EXPECT_FLOAT_EQ(closed->top, 0.0f);
  EXPECT_FLOAT_EQ(closed->left, 0.0f);
  EXPECT_FLOAT_EQ(closed->right, 100.0f);
}

TEST(TightBoundsTest, OpenPathIgnoresItsOuterHandles) {
  const std::vector<PathSegment> path{
      Smooth(0, 0, -500, 500, 0, 0),   // in handle far up-left: not part of any curve
      Corner(50, 10),
      Smooth(100, 0, 100, 0, 900, -900),  // out handle far down-right
  };
  const auto box = TightBounds(path, false);
  ASSERT_TRUE(box);
  EXPECT_FLOAT_EQ(box->left, 0.0f);
  EXPECT_FLOAT_EQ(box->right, 100.0f);
  EXPECT_FLOAT_EQ(box->top, 10.0f);
  EXPECT_FLOAT_EQ(box->bottom, 0.0f);
}

TEST(TightBoundsTest, SingleOpenAnchorIsADegenerateRect) {
  const std::vector<PathSegment> one{Smooth(7, 8, -100, -100, 100, 100)};
  const auto box = TightBounds(one, false);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->left, 7.0f);
  EXPECT_EQ(box->right, 7.0f);
  EXPECT_EQ(box->top, 8.0f);
  EXPECT_EQ(box->bottom, 8.0f);
}

TEST(TightBoundsTest, SingleClosedAnchorIncludesItsLoop) {
  // The loop from (0, 0) through out (30, 0) and in (30, 30) back: B(t) = (90 t (1 - t),
  // 90 t^2 (1 - t)), whose extremes are x = 22.5 at t = 1/2 and y = 40/3 at t = 2/3.
  const std::vector<PathSegment> one{Smooth(0, 0, 30, 30, 30, 0)};
  const auto box = TightBounds(one, true);
  ASSERT_TRUE(box);
  EXPECT_FLOAT_EQ(box->left, 0.0f);
  EXPECT_FLOAT_EQ(box->bottom, 0.0f);
  EXPECT_NEAR(box->right, 22.5f, 1e-5);
  EXPECT_NEAR(box->top, 40.0f / 3.0f, 1e-5);
}

TEST(TightBoundsTest, NoAnchorsIsEmpty) {
  EXPECT_FALSE(TightBounds({}, false).has_value());
  EXPECT_FALSE(TightBounds({}, true).has_value());
}

TEST(TightBoundsTest, NonFiniteCoordinatesGiveNoBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(TightBounds(std::vector{Corner(0, 0), Corner(nan, 1)}, false));
  EXPECT_FALSE(TightBounds(std::vector{Corner(0, 0), Smooth(1, 1, inf, 0, 1, 1)}, false));
  // The same bad handle outside the curves of an open path does not matter.
  EXPECT_TRUE(TightBounds(std::vector{Corner(0, 0), Smooth(1, 1, 1, 1, nan, 0)}, false));
}

TEST(TightBoundsTest, ContainsTheCurveAfterRoundingToFloat) {
  // Extremes that are not floats: the rect is rounded outwards.
  const std::vector<PathSegment> path{Smooth(0, 0, 0, 0, 0.1f, 1.0f / 3.0f),
                                      Smooth(1, 0, 0.7f, 0.3f, 1, 0)};
  const auto box = TightBounds(path, false);
  ASSERT_TRUE(box);
  const Box exact = CubicBounds(PathCubic(path, 0));
  EXPECT_GE(static_cast<double>(box->top), exact.maxY);
  EXPECT_LE(static_cast<double>(box->top), exact.maxY + 1e-7);
}

TEST(PathTest, SegmentCountAndClosingSegment) {
  EXPECT_EQ(SegmentCount(0, true), 0u);
  EXPECT_EQ(SegmentCount(1, true), 1u);  // the anchor's loop
  EXPECT_EQ(SegmentCount(1, false), 0u);
  EXPECT_EQ(SegmentCount(2, false), 1u);
  EXPECT_EQ(SegmentCount(2, true), 2u);
  EXPECT_EQ(SegmentCount(5, true), 5u);
  const std::vector<PathSegment> path{Corner(0, 0), Corner(1, 0), Corner(1, 1)};
  const Cubic closing = PathCubic(path, 2);
  EXPECT_EQ(closing.p0, (Vec2{1, 1}));
  EXPECT_EQ(closing.p3, (Vec2{0, 0}));
}

}  // namespace
}  // namespace host::geometry
