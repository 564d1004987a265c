// Every warp keeps the art's orientation: a grid of squares tiling the box, each expanded on
// its own, keeps a positive signed area, and the box's outline expands to a simple closed
// curve, for every style, bends -100 to 100, distortions -50, 0 and 50 and boxes from 1:8
// to 8:1.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "host/geometry/bezier.h"
#include "host/geometry/warp_expand.h"
#include "host/geometry/warp_patch.h"
#include "tests/host/geometry/geometry_fixtures.h"

namespace host::geometry {
namespace {

using testing::Corner;

constexpr int kGrid = 8;  // squares per side
constexpr int kFidelity = 50;
constexpr double kAspects[] = {1 / 8.0, 1 / 4.0, 1 / 2.0, 1.0, 2.0, 4.0, 8.0};
constexpr float kDistortions[] = {-0.5f, 0.0f, 0.5f};

// The 18 pairs of distortions and orientation. Every other case runs with one of them, taken
// in turn so that the table covers each pair on every style; the others run undistorted and
// horizontal.
struct Variant {
  float horizontal, vertical;
  bool verticalOrientation;
};
std::vector<Variant> Variants() {
  std::vector<Variant> all;
  for (float h : kDistortions)
    for (float v : kDistortions)
      for (bool o : {false, true}) all.push_back({h, v, o});
  return all;
}

// Closed path of straight segments through the corners, counter-clockwise (positive area in
// the document's y-up frame).
std::vector<PathSegment> Rectangle(double left, double bottom, double right, double top) {
  auto f = [](double d) { return static_cast<float>(d); };
  return {Corner(f(left), f(bottom)), Corner(f(right), f(bottom)), Corner(f(right), f(top)),
          Corner(f(left), f(top))};
}

// Exact signed area of a closed path of cubics: the integral of (x dy - y dx) / 2 is a
// polynomial of degree 5 per segment, which three-point Gauss-Legendre integrates exactly.
double SignedArea(const MappedPath& m) {
  constexpr std::array<double, 3> kNodes{0.1127016653792583, 0.5, 0.8872983346207417};
  constexpr std::array<double, 3> kWeights{5.0 / 18, 8.0 / 18, 5.0 / 18};
  double area = 0.0;
  for (std::size_t i = 0; i < SegmentCount(m.segments.size(), true); ++i) {
    const Cubic c = PathCubic(m.segments, i);
    for (int k = 0; k < 3; ++k) {
      const Vec2 p = Evaluate(c, kNodes[k]), d = Derivative(c, kNodes[k]);
      area += kWeights[k] * 0.5 * (p.x * d.y - p.y * d.x);
    }
  }
  return area;
}

struct Edge {
  Vec2 a, b;
  double minX, maxX;
};

double Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Cross(const Edge& e, const Edge& f) {
  const double d1 = Cross(e.a, e.b, f.a), d2 = Cross(e.a, e.b, f.b);
  const double d3 = Cross(f.a, f.b, e.a), d4 = Cross(f.a, f.b, e.b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// True when the closed path, flattened to 8 chords per segment, crosses itself: chords that
// are not neighbours along the path may not cross (a sweep over x keeps this fast).
bool CrossesItself(const MappedPath& m) {
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < SegmentCount(m.segments.size(), true); ++i) {
    const Cubic c = PathCubic(m.segments, i);
    for (int k = 0; k < 8; ++k) {
      const Vec2 a = Evaluate(c, k / 8.0), b = Evaluate(c, (k + 1) / 8.0);
      edges.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x)});
    }
  }
  const std::size_t n = edges.size();
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return edges[a].minX < edges[b].minX; });
  for (std::size_t x = 0; x < n; ++x) {
    const Edge& e = edges[order[x]];
    for (std::size_t y = x + 1; y < n && edges[order[y]].minX <= e.maxX; ++y) {
      const std::size_t gap = (order[x] + n - order[y]) % n;
      if (gap == 1 || gap == n - 1) continue;  // neighbours share an end
      if (Cross(e, edges[order[y]])) return true;
    }
  }
  return false;
}

struct Case {
  int style;
  int bend;  // percent
  double aspect;
  Variant variant;
};

std::string Describe(const Case& c) {
  std::ostringstream out;
  out << "style " << c.style << " bend " << c.bend << " aspect " << c.aspect << " h "
      << c.variant.horizontal << " v " << c.variant.vertical
      << (c.variant.verticalOrientation ? " vertical" : " horizontal");
  return out.str();
}

// Grid lines at Chebyshev fractions (1 - cos(pi k / n)) / 2: cells are thinnest along the
// edges, where the styles that fold turn over first.
double GridLine(int k) { return 0.5 * (1.0 - std::cos(std::numbers::pi * k / kGrid)); }

// The first fault of the warp, or an empty string.
std::string Fault(const Case& c) {
  const double width = c.aspect >= 1 ? 100 * c.aspect : 100, height = c.aspect >= 1 ? 100 : 100 / c.aspect;
  const double left = 50, bottom = 70;
  const RealRect box{static_cast<float>(left), static_cast<float>(bottom + height),
                     static_cast<float>(left + width), static_cast<float>(bottom)};
  const WarpPatch patch(box, {c.style, c.bend / 100.0f, c.variant.horizontal, c.variant.vertical,
                              c.variant.verticalOrientation});
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      const double x0 = left + width * GridLine(i), x1 = left + width * GridLine(i + 1);
      const double y0 = bottom + height * GridLine(j), y1 = bottom + height * GridLine(j + 1);
      const MappedPath square = ExpandPath(patch, Rectangle(x0, y0, x1, y1), true, kFidelity);
      if (!(SignedArea(square) > 0)) {
        return "square " + std::to_string(i) + "," + std::to_string(j) + " turned over";
      }
    }
  }
  // At the finest fidelity, so that the pieces' tolerance cannot cross a sharp corner's edges.
  const MappedPath outline =
      ExpandPath(patch, Rectangle(left, bottom, left + width, bottom + height), true, 100);
  if (!(SignedArea(outline) > 0)) return "outline turned over";
  if (CrossesItself(outline)) return "outline crosses itself";
  return {};
}

class WarpKeepsOrientation : public ::testing::TestWithParam<int> {};

TEST_P(WarpKeepsOrientation, EverySquareAndTheOutline) {
  const int style = GetParam();
  const std::vector<Variant> variants = Variants();
  std::size_t turn = static_cast<std::size_t>(style);
  for (int bend = -100; bend <= 100; bend += 10) {
    for (double aspect : kAspects) {
      const Variant variant = ++turn % 2 ? Variant{0, 0, false} : variants[turn / 2 % variants.size()];
      const Case c{style, bend, aspect, variant};
      const std::string fault = Fault(c);
      EXPECT_TRUE(fault.empty()) << Describe(c) << ": " << fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllStyles, WarpKeepsOrientation, ::testing::Range(1, 16));

}  // namespace
}  // namespace host::geometry
