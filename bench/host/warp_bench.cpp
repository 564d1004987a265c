// Expand of a 400-segment closed path through the envelope warp, by path, style and fidelity.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "host/geometry/bezier.h"
#include "host/geometry/warp_expand.h"
#include "host/geometry/warp_patch.h"

namespace {

using namespace host::geometry;

constexpr int kAnchors = 400;  // closed, so 400 segments
constexpr double kStep = 2 * std::numbers::pi / kAnchors;

// Smooth closed path through point(a) for a = i * kStep, handles along the tangent dpoint(a)
// scaled to the parameter step (a third of it), as a curve-fitting tool would write them.
template <typename Point, typename Tangent>
std::vector<PathSegment> Sampled(Point point, Tangent tangent, double handleStep) {
  std::vector<PathSegment> path;
  for (int i = 0; i < kAnchors; ++i) {
    const double a = i * kStep;
    const Vec2 p = point(a), h = (handleStep / 3) * tangent(a);
    path.push_back({ToRealPoint(p), ToRealPoint(p - h), ToRealPoint(p + h), 0});
  }
  return path;
}

// A wavy ring (radius 200 +- 20, 25 waves): short segments, about 3 pt each, the usual shape
// of art that has been expanded once already.
std::vector<PathSegment> Ring() {
  auto point = [](double a) {
    const double r = 200 + 20 * std::sin(25 * a);
    return Vec2{306 + r * std::cos(a), 396 + r * std::sin(a)};
  };
  auto tangent = [](double a) {
    const double r = 200 + 20 * std::sin(25 * a), dr = 500 * std::cos(25 * a);
    return Vec2{dr * std::cos(a) - r * std::sin(a), dr * std::sin(a) + r * std::cos(a)};
  };
  return Sampled(point, tangent, kStep);
}

// A star of 200 points (400 anchors alternating between radius 20 and 200) with looping handles:
// every segment crosses half the box (about 200 pt), so each is cut into many pieces.
std::vector<PathSegment> Star() {
  std::vector<PathSegment> path;
  for (int i = 0; i < kAnchors; ++i) {
    const double a = i * kStep, r = i % 2 ? 20 : 200;
    const Vec2 p{306 + r * std::cos(a), 396 + r * std::sin(a)};
    const Vec2 h = 60.0 * Vec2{-std::sin(a), std::cos(a)};
    path.push_back({ToRealPoint(p), ToRealPoint(p - h), ToRealPoint(p + h), 0});
  }
  return path;
}

void BM_Expand(benchmark::State& state) {
  const auto path = state.range(0) == 0 ? Ring() : Star();
  const auto box = TightBounds(path, true);
  const WarpPatch patch(*box, {static_cast<int32_t>(state.range(1)), 0.5f, 0.1f, -0.1f, false});
  const int fidelity = static_cast<int>(state.range(2));
  std::size_t segments = 0;
  for (auto _ : state) {
    const MappedPath m = ExpandPath(patch, path, true, fidelity);
    segments = m.segments.size();
    benchmark::DoNotOptimize(m.segments.data());
  }
  state.counters["out_segments"] = static_cast<double>(segments);
  state.counters["in_segments/s"] = benchmark::Counter(
      static_cast<double>(path.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// path 0 = ring (short segments), 1 = star (long segments).
BENCHMARK(BM_Expand)
    ->ArgNames({"path", "style", "fidelity"})
    ->ArgsProduct({{0, 1}, {kWarpArc, kWarpWave, kWarpFishEye, kWarpTwist}, {50, 100}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
