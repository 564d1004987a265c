#include "host/geometry/warp_expand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "host/geometry/bezier.h"
#include "tests/host/geometry/geometry_fixtures.h"

namespace host::geometry {
namespace {

using testing::Circle;
using testing::Corner;
using testing::Smooth;

constexpr RealRect kBox{100, 300, 400, 100};  // W = 300, H = 200, D = 300
constexpr double kD = 300;

// Output coordinates are floats of magnitude < 1000 (one float step <= 6.1e-5); the
// nearest-point search below adds far less. 1e-3 pt leaves room and is still 300 times
// below the loosest expand tolerance of this box (fidelity 50: D / 1000 = 0.3).
constexpr double kOnCurve = 1e-3;

using Path = std::vector<PathSegment>;

// A closed ellipse-like circle inside the box, an open zigzag with corners and curves that
// crosses it and leaves it, and the box outline itself.
Path Round() { return Circle(250, 200, 80, 4); }
Path Zigzag() {
  return {Corner(80, 120),
          Smooth(180, 280, 140, 250, 220, 310),
          Corner(260, 110),
          Smooth(330, 260, 300, 250, 360, 270),
          Smooth(420, 150, 420, 190, 420, 110)};
}
Path Outline() { return {Corner(100, 300), Corner(400, 300), Corner(400, 100), Corner(100, 100)}; }

struct Shape {
  const char* name;
  Path path;
  bool closed;
};
std::vector<Shape> Shapes() {
  return {{"round", Round(), true}, {"zigzag", Zigzag(), false}, {"outline", Outline(), true}};
}

std::vector<Cubic> Cubics(const MappedPath& m) {
  std::vector<Cubic> out;
  for (std::size_t i = 0; i < SegmentCount(m.segments.size(), m.closed); ++i) {
    out.push_back(PathCubic(m.segments, i));
  }
  return out;
}

// Phi of an original path, for distance queries: dense samples of the image (250 per segment,
// under 4 pt apart here), then a golden-section search on the parameter around every sampled local
// minimum that could be the nearest (an image that passes near itself has several).
class WarpedOriginal {
 public:
  WarpedOriginal(const WarpPatch& patch, const Shape& shape) : patch_(patch) {
    for (std::size_t i = 0; i < SegmentCount(shape.path.size(), shape.closed); ++i) {
      cubics_.push_back(PathCubic(shape.path, i));
      images_.emplace_back();
      for (int k = 0; k <= kSamples; ++k) {
        images_.back().push_back(patch.Map(Evaluate(cubics_.back(), k / double(kSamples))));
      }
    }
  }

  double DistanceTo(Vec2 q) const {
    auto squared = [q](Vec2 p) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    double nearestSample = std::numeric_limits<double>::infinity();
    for (const auto& images : images_) {
      for (Vec2 p : images) nearestSample = std::min(nearestSample, squared(p));
    }
    nearestSample = std::sqrt(nearestSample);
    const double reach = (nearestSample + kSpacing) * (nearestSample + kSpacing);
    double best = nearestSample;
    for (std::size_t i = 0; i < images_.size(); ++i) {
      const auto& images = images_[i];
      for (int k = 0; k <= kSamples; ++k) {
        const double d = squared(images[k]);
        const bool localMinimum = (k == 0 || d <= squared(images[k - 1])) &&
                                  (k == kSamples || d <= squared(images[k + 1]));
        if (localMinimum && d < reach) best = std::min(best, Refine(cubics_[i], k, q));
      }
    }
    return best;
  }

 private:
  static constexpr int kSamples = 250;
  static constexpr double kSpacing = 4.0;

  // Golden-section search for the nearest parameter within one sample step of sample k.
  double Refine(const Cubic& c, int k, Vec2 q) const {
    auto at = [&](double t) { return Distance(patch_.Map(Evaluate(c, t)), q); };
    constexpr double kGolden = 0.6180339887498949;
    double lo = std::max(0.0, (k - 1) / double(kSamples));
    double hi = std::min(1.0, (k + 1) / double(kSamples));
    double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
    double d1 = at(m1), d2 = at(m2);
    for (int step = 0; step < 40; ++step) {
      if (d1 < d2) {
        hi = m2, m2 = m1, d2 = d1;
        m1 = hi - kGolden * (hi - lo), d1 = at(m1);
      } else {
        lo = m1, m1 = m2, d1 = d2;
        m2 = lo + kGolden * (hi - lo), d2 = at(m2);
      }
    }
    return std::min({d1, d2, at(lo), at(hi)});
  }

  const WarpPatch& patch_;
  std::vector<Cubic> cubics_;
  std::vector<std::vector<Vec2>> images_;
};

WarpParams Params(int style, float bend, bool vertical = false) {
  return {style, bend, 0.0f, 0.0f, vertical};
}

bool SameBits(const Path& a, const Path& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

// Fixture: every style at bend 0.5 (with a distortion, so that nothing is symmetric by
// accident), in both orientations, on every shape.
class ExpandEveryStyle : public ::testing::TestWithParam<std::tuple<int, bool>> {
 protected:
  WarpPatch Patch() const {
    const auto [style, vertical] = GetParam();
    return WarpPatch(kBox, {style, 0.5f, 0.15f, -0.1f, vertical});
  }
};

TEST_P(ExpandEveryStyle, HasNoCracksAndKeepsTheClosedFlag) {
  const WarpPatch patch = Patch();
  for (const Shape& shape : Shapes()) {
    const MappedPath m = ExpandPath(patch, shape.path, shape.closed, 50);
    EXPECT_EQ(m.closed, shape.closed);
    const auto cubics = Cubics(m);
    ASSERT_GE(cubics.size(), SegmentCount(shape.path.size(), shape.closed));
    for (std::size_t i = 0; i + 1 < cubics.size(); ++i) EXPECT_EQ(cubics[i].p3, cubics[i + 1].p0);
    if (shape.closed) {  // the closing piece returns to the first anchor exactly
      EXPECT_EQ(cubics.back().p3, cubics.front().p0);
      EXPECT_EQ(m.segments.front().anchor.h, ToRealPoint(patch.Map(ToVec2(shape.path[0].anchor))).h);
    }
  }
}

TEST_P(ExpandEveryStyle, EveryAnchorLiesOnTheWarpedOriginal) {
  const WarpPatch patch = Patch();
  for (const Shape& shape : Shapes()) {
    const WarpedOriginal warped(patch, shape);
    for (const PathSegment& s : ExpandPath(patch, shape.path, shape.closed, 50).segments) {
      EXPECT_LT(warped.DistanceTo(ToVec2(s.anchor)), kOnCurve) << shape.name;
    }
  }
}

TEST_P(ExpandEveryStyle, CurvesBetweenAnchorsFollowTheWarpedOriginal) {
  // Expand checks each piece at its quarter points and midpoint; here the eighth points, which
  // it never looks at, are within the tolerance too (plus float rounding of the output).
  const WarpPatch patch = Patch();
  for (int fidelity : {0, 100}) {
    const double bound = ExpandTolerance(kD, fidelity) + kOnCurve;
    for (const Shape& shape : Shapes()) {
      const WarpedOriginal warped(patch, shape);
      for (const Cubic& c : Cubics(ExpandPath(patch, shape.path, shape.closed, fidelity))) {
        for (double t : {0.125, 0.375, 0.625, 0.875}) {
          EXPECT_LT(warped.DistanceTo(Evaluate(c, t)), bound)
              << shape.name << " fidelity " << fidelity;
        }
      }
    }
  }
}

TEST_P(ExpandEveryStyle, OriginalAnchorsKeepTheirFlagsAndNewAnchorsAreSmooth) {
  const WarpPatch patch = Patch();
  for (const Shape& shape : Shapes()) {
    const MappedPath m = ExpandPath(patch, shape.path, shape.closed, 50);
    std::size_t next = 0;  // the next original anchor to meet, in order
    for (const PathSegment& s : m.segments) {
      const RealPoint image =
          next < shape.path.size() ? ToRealPoint(patch.Map(ToVec2(shape.path[next].anchor)))
                                   : RealPoint{};
      const bool original =
          next < shape.path.size() && s.anchor.h == image.h && s.anchor.v == image.v;
      if (original) {
        EXPECT_EQ(s.corner, shape.path[next].corner) << shape.name << " anchor " << next;
        ++next;
        continue;
      }
      EXPECT_EQ(s.corner, 0);
      // In handle, anchor and out handle on one line, handles on opposite sides. Handles of a
      // few points rounded to floats: the sine of the angle is below 1e-3.
      const Vec2 in = ToVec2(s.anchor) - ToVec2(s.in), out = ToVec2(s.out) - ToVec2(s.anchor);
      if (Length(in) > 0.5 && Length(out) > 0.5) {
        EXPECT_LT(std::abs(in.x * out.y - in.y * out.x), 1e-3 * Length(in) * Length(out));
        EXPECT_GT(in.x * out.x + in.y * out.y, 0);
      }
    }
    EXPECT_EQ(next, shape.path.size()) << shape.name;
  }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, ExpandEveryStyle,
                         ::testing::Combine(::testing::Range(1, 16), ::testing::Bool()));

// Segment counts ---------------------------------------------------------------------------

std::size_t Count(const MappedPath& m) { return SegmentCount(m.segments.size(), m.closed); }

TEST(ExpandCountTest, RepeatedPassesDoNotMultiplySegments) {
  // As the host does it: each pass warps the art inside its own bounds.
  for (int style : {kWarpArc, kWarpFlag, kWarpTwist, kWarpFishEye, kWarpShellLower}) {
    for (int fidelity : {0, 50, 100}) {
      MappedPath art{Round(), true};
      std::vector<std::size_t> counts;
      for (int pass = 0; pass < 5; ++pass) {
        const auto box = TightBounds(art.segments, art.closed);
        ASSERT_TRUE(box);
        art = ExpandPath(WarpPatch(*box, Params(style, 0.5f)), art.segments, art.closed, fidelity);
        counts.push_back(Count(art));
      }
      // Pieces are sized by the box, so a second pass mostly finds segments already short;
      // a k-fold split per pass would give counts[4] = counts[0]^5 / 4^4.
      for (std::size_t p = 1; p < counts.size(); ++p) {
        EXPECT_LE(counts[p], counts[p - 1] * 3 / 2 + 4)
            << "style " << style << " fidelity " << fidelity << " pass " << p;
      }
      EXPECT_LE(counts[4], 3 * counts[0]) << "style " << style << " fidelity " << fidelity;
    }
  }
}

TEST(ExpandCountTest, FlatLinesBendAndStayBoundedUnderRepeatedPasses) {
  // A horizontal and a vertical line, warped in their own bounds pass after pass.
  const Path lines[] = {{Corner(100, 200), Corner(400, 200)}, {Corner(250, 100), Corner(250, 400)}};
  for (const Path& line : lines) {
    for (int style : {kWarpArc, kWarpFlag, kWarpShellUpper, kWarpTwist}) {
      MappedPath art{line, false};
      std::vector<std::size_t> counts;
      for (int pass = 0; pass < 5; ++pass) {
        const auto box = TightBounds(art.segments, art.closed);
        ASSERT_TRUE(box);
        art = ExpandPath(WarpPatch(*box, Params(style, 0.5f, pass % 2 == 1)), art.segments,
                         art.closed, 50);
        counts.push_back(Count(art));
      }
      const auto bent = TightBounds(art.segments, false);
      EXPECT_GT(std::min(bent->right - bent->left, bent->top - bent->bottom), 10) << style;
      EXPECT_LE(counts[4], 4 * counts[0]) << style;
    }
  }
}

TEST(ExpandCountTest, HigherFidelityGivesMoreSegments) {
  const WarpPatch patch(kBox, Params(kWarpArc, 0.5f));
  for (const Shape& shape : Shapes()) {
    const auto low = Count(ExpandPath(patch, shape.path, shape.closed, 0));
    const auto mid = Count(ExpandPath(patch, shape.path, shape.closed, 50));
    const auto high = Count(ExpandPath(patch, shape.path, shape.closed, 100));
    EXPECT_LT(low, high) << shape.name;
    EXPECT_LE(low, mid) << shape.name;
    EXPECT_LE(mid, high) << shape.name;
  }
}

TEST(ExpandCountTest, PieceCountFollowsFidelityAndLength) {
  struct Case {
    double length, extent;
    int fidelity, pieces;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {100, 100, 0, 2},      // N = 2 per D
      {100, 100, 100, 32},   // N = 32 per D
      {50, 100, 50, 9},      // N = 17: ceil(8.5)
      {1000, 100, 100, 64},  // clamped
      {0, 100, 50, 1},       // a point still is one piece
      {1, 100, 0, 1},
      {100, 100, 250, 32},   // fidelity clamped to 100
      {100, 100, -5, 2},     // and to 0
      {nan, 100, 50, 1},
      {inf, 100, 50, 64},
      {100, 0, 50, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PieceCount(c.length, c.extent, c.fidelity), c.pieces)
        << c.length << " " << c.extent << " " << c.fidelity;
  }
  EXPECT_DOUBLE_EQ(ExpandTolerance(300, 0), 3.0);
  EXPECT_DOUBLE_EQ(ExpandTolerance(300, 50), 0.3);
  EXPECT_NEAR(ExpandTolerance(300, 100), 0.03, 1e-15);
}

TEST(ExpandCountTest, OneSegmentNeverGivesMoreThanTheCap) {
  // A long segment through a strong twist at the highest fidelity.
  const Path path{Smooth(-2000, 200, -2000, 200, 0, 2000), Smooth(2000, 200, 0, -2000, 2000, 200)};
  const MappedPath m = ExpandPath(WarpPatch(kBox, Params(kWarpTwist, 1.0f)), path, false, 100);
  EXPECT_LE(Count(m), std::size_t{64} << kMaxSplitLevels);
  EXPECT_GT(Count(m), 1u);
}

// Identity and bad input -------------------------------------------------------------------

TEST(ExpandIdentityTest, DegenerateBoxOrNoWarpLeavesThePathUnchanged) {
  const RealRect point{100, 300, 100, 300};
  const Path path = Zigzag();
  for (const WarpPatch& patch : {WarpPatch(point, Params(kWarpArc, 0.8f)),
                                 WarpPatch(kBox, Params(kWarpNone, 0.8f)),
                                 WarpPatch(kBox, Params(kWarpFlag, 0.0f)), WarpPatch()}) {
    for (bool closed : {false, true}) {
      const MappedPath m = ExpandPath(patch, path, closed, 100);
      EXPECT_TRUE(SameBits(m.segments, path));
      EXPECT_EQ(m.closed, closed);
    }
  }
}

TEST(ExpandIdentityTest, EmptyAndSingleAnchorPaths) {
  const WarpPatch patch(kBox, Params(kWarpBulge, 0.5f));
  EXPECT_TRUE(ExpandPath(patch, {}, true, 50).segments.empty());
  const Path one{Smooth(250, 200, 240, 200, 260, 200)};
  const MappedPath m = ExpandPath(patch, one, false, 50);
  ASSERT_EQ(m.segments.size(), 1u);
  const MappedPoint at = patch.MapWithJacobian({250, 200});
  EXPECT_EQ(m.segments[0].anchor.h, ToRealPoint(at.point).h);
  EXPECT_EQ(m.segments[0].out.h, ToRealPoint(at.point + at.jacobian * Vec2{10, 0}).h);
  // Closed, the anchor's loop is a segment like any other and is expanded in pieces that
  // start and end at the anchor's image.
  const Path loop{Smooth(250, 200, 300, 250, 300, 150)};
  const MappedPath l = ExpandPath(patch, loop, true, 50);
  EXPECT_TRUE(l.closed);
  ASSERT_GT(l.segments.size(), 1u);
  EXPECT_EQ(l.segments[0].anchor.h, ToRealPoint(at.point).h);
  EXPECT_EQ(l.segments[0].anchor.v, ToRealPoint(at.point).v);
  const WarpedOriginal warped(patch, {"loop", loop, true});
  for (const PathSegment& s : l.segments) EXPECT_LT(warped.DistanceTo(ToVec2(s.anchor)), kOnCurve);
}

TEST(ExpandIdentityTest, OpenPathEndHandlesAreMappedByTheJacobian) {
  const WarpPatch patch(kBox, Params(kWarpWave, 0.5f));
  const Path path = Zigzag();
  const MappedPath m = ExpandPath(patch, path, false, 50);
  const MappedPoint last = patch.MapWithJacobian(ToVec2(path.back().anchor));
  const RealPoint expected =
      ToRealPoint(last.point + last.jacobian * (ToVec2(path.back().out) - ToVec2(path.back().anchor)));
  EXPECT_EQ(m.segments.back().out.h, expected.h);
  EXPECT_EQ(m.segments.back().out.v, expected.v);
  // A corner with retracted handles keeps them retracted.
  EXPECT_EQ(m.segments.front().in.h, m.segments.front().anchor.h);
  EXPECT_EQ(m.segments.front().in.v, m.segments.front().anchor.v);
}

TEST(ExpandIdentityTest, IsDeterministic) {
  const WarpPatch patch(kBox, Params(kWarpShellUpper, -0.7f, true));
  for (const Shape& shape : Shapes()) {
    EXPECT_TRUE(SameBits(ExpandPath(patch, shape.path, shape.closed, 73).segments,
                         ExpandPath(patch, shape.path, shape.closed, 73).segments));
  }
}

TEST(ExpandIdentityTest, DisplayShowsWhatExpandMakes) {
  const WarpPatch patch(kBox, Params(kWarpFish, 0.4f));
  const Path path = Round();
  EXPECT_TRUE(SameBits(MapPathForDisplay(patch, path, true, 30).segments,
                       ExpandPath(patch, path, true, 30).segments));
}

TEST(ExpandBadInputTest, NonFiniteNumbersDoNotFault) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float big = std::numeric_limits<float>::max();
  const WarpPatch patch(kBox, Params(kWarpArc, 0.5f));
  const Path bad[] = {
      {Corner(100, 100), Corner(nan, 200), Corner(300, 300)},
      {Corner(100, 100), Smooth(200, 200, inf, 0, 200, -inf), Corner(300, 300)},
      {Corner(-big, -big), Corner(big, big), Corner(big, -big)},
  };
  for (const Path& path : bad) {
    for (int fidelity : {0, 100}) {
      const MappedPath m = ExpandPath(patch, path, true, fidelity);
      EXPECT_TRUE(m.closed);
      EXPECT_GE(m.segments.size(), path.size());
      EXPECT_LE(Count(m), path.size() * (std::size_t{64} << kMaxSplitLevels));
    }
  }
  // Finite input far outside the box saturates instead of overflowing to infinity.
  for (const PathSegment& s : ExpandPath(patch, bad[2], true, 50).segments) {
    EXPECT_FALSE(std::isinf(s.anchor.h) || std::isinf(s.anchor.v));
  }
  // Bad warp values: NaN bend is no bend, a NaN box is no box.
  const Path path = Round();
  EXPECT_TRUE(SameBits(ExpandPath(WarpPatch(kBox, Params(kWarpArc, nan)), path, true, 50).segments, path));
  EXPECT_TRUE(SameBits(
      ExpandPath(WarpPatch({nan, nan, nan, nan}, Params(kWarpArc, 0.5f)), path, true, 50).segments,
      path));
}

}  // namespace
}  // namespace host::geometry

namespace host::geometry {
namespace {

TEST(ExpandWithinTest, GivesUpOnceTheResultWouldPassTheBound) {
  const WarpPatch patch({0.0f, 100.0f, 100.0f, 0.0f}, {1, 0.5f, 0.0f, 0.0f, false});
  // A closed square with long looping handles: many pieces per segment.
  std::vector<PathSegment> square;
  for (const RealPoint p : {RealPoint{0, 0}, RealPoint{100, 0}, RealPoint{100, 100},
                            RealPoint{0, 100}})
    square.push_back({p, {p.h - 300, p.v + 300}, {p.h + 300, p.v + 300}, 0});
  const MappedPath whole = ExpandPath(patch, square, true, 100);
  ASSERT_GT(whole.segments.size(), 20u);
  const auto fits = ExpandPathWithin(patch, square, true, 100, whole.segments.size());
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->segments.size(), whole.segments.size());
  EXPECT_FALSE(ExpandPathWithin(patch, square, true, 100, whole.segments.size() - 1));
  EXPECT_FALSE(ExpandPathWithin(patch, square, true, 100, 3));  // the input alone is too long
}

TEST(ExpandWithinTest, MapAnchorsKeepsOneSegmentPerSegmentWithMappedAnchors) {
  const WarpPatch patch({0.0f, 100.0f, 100.0f, 0.0f}, {1, 0.5f, 0.0f, 0.0f, false});
  const std::vector<PathSegment> path = {{{10, 10}, {0, 10}, {20, 10}, 1},
                                         {{90, 50}, {80, 50}, {95, 60}, 0}};
  const MappedPath mapped = MapAnchors(patch, path, false);
  ASSERT_EQ(mapped.segments.size(), 2u);
  EXPECT_FALSE(mapped.closed);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec2 expected = patch.MapWithJacobian(ToVec2(path[i].anchor)).point;
    EXPECT_FLOAT_EQ(mapped.segments[i].anchor.h, static_cast<float>(expected.x));
    EXPECT_FLOAT_EQ(mapped.segments[i].anchor.v, static_cast<float>(expected.y));
    EXPECT_EQ(mapped.segments[i].corner, path[i].corner);
  }
}

}  // namespace
}  // namespace host::geometry
