#include "host/geometry/bezier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host::geometry {

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, double t) { return a + t * (b - a); }

// Calls f(t) for each root t in (0, 1) of a t^2 + b t + c. The stable form of the quadratic
// formula keeps a near-linear case (tiny a) from losing the root that matters.
template <typename F>
void ForRootsInUnitInterval(double a, double b, double c, F f) {
  auto take = [&](double t) {
    if (t > 0.0 && t < 1.0) f(t);
  };
  if (a == 0.0) {
    if (b != 0.0) take(-c / b);
    return;
  }
  const double disc = b * b - 4.0 * a * c;
  // A negative discriminant (even by rounding) means B' does not change sign: no extremum.
  if (!(disc >= 0.0)) return;
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  take(q / a);
  if (q != 0.0) take(c / q);
}

// The zeros of one coordinate of B'(t)/3 = (1-t)^2 d0 + 2t(1-t) d1 + t^2 d2, with
// d0 = p1 - p0, d1 = p2 - p1, d2 = p3 - p2, written as a t^2 + b t + c.
template <typename F>
void ForStationaryParameters(double p0, double p1, double p2, double p3, F f) {
  const double d0 = p1 - p0, d1 = p2 - p1, d2 = p3 - p2;
  ForRootsInUnitInterval(d0 - 2.0 * d1 + d2, 2.0 * (d1 - d0), d0, f);
}

// Largest float <= d (for a lower bound) or smallest float >= d (upper bound).
float FloorToFloat(double d) {
  float f = ToFloat(d);
  if (static_cast<double>(f) > d) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
  return f;
}
float CeilToFloat(double d) {
  float f = ToFloat(d);
  if (static_cast<double>(f) < d) f = std::nextafter(f, std::numeric_limits<float>::infinity());
  return f;
}

}  // namespace

Vec2 Evaluate(const Cubic& c, double t) {
  const double mt = 1.0 - t;
  const double b0 = mt * mt * mt, b1 = 3.0 * mt * mt * t, b2 = 3.0 * mt * t * t, b3 = t * t * t;
  return {b0 * c.p0.x + b1 * c.p1.x + b2 * c.p2.x + b3 * c.p3.x,
          b0 * c.p0.y + b1 * c.p1.y + b2 * c.p2.y + b3 * c.p3.y};
}

Vec2 Derivative(const Cubic& c, double t) {
  const double mt = 1.0 - t;
  const Vec2 h = mt * mt * (c.p1 - c.p0) + 2.0 * mt * t * (c.p2 - c.p1) + t * t * (c.p3 - c.p2);
  return 3.0 * h;
}

std::pair<Cubic, Cubic> Split(const Cubic& c, double t) {
  const Vec2 a = Lerp(c.p0, c.p1, t), b = Lerp(c.p1, c.p2, t), d = Lerp(c.p2, c.p3, t);
  const Vec2 ab = Lerp(a, b, t), bd = Lerp(b, d, t);
  const Vec2 m = Lerp(ab, bd, t);
  return {Cubic{c.p0, a, ab, m}, Cubic{m, bd, d, c.p3}};
}

Cubic SubCurve(const Cubic& c, double t0, double t1) {
  if (t1 == 1.0) return Split(c, t0).second;
  const Cubic head = Split(c, t1).first;
  if (t0 == 0.0) return head;
  // t0 within [0, t1] becomes t0 / t1 on the head.
  return Split(head, t0 / t1).second;
}

double ControlPolygonLength(const Cubic& c) {
  return Distance(c.p0, c.p1) + Distance(c.p1, c.p2) + Distance(c.p2, c.p3);
}

Box CubicBounds(const Cubic& c) {
  Box box{std::min(c.p0.x, c.p3.x), std::min(c.p0.y, c.p3.y), std::max(c.p0.x, c.p3.x),
          std::max(c.p0.y, c.p3.y)};
  ForStationaryParameters(c.p0.x, c.p1.x, c.p2.x, c.p3.x, [&](double t) {
    const double x = Evaluate(c, t).x;
    box.minX = std::min(box.minX, x);
    box.maxX = std::max(box.maxX, x);
  });
  ForStationaryParameters(c.p0.y, c.p1.y, c.p2.y, c.p3.y, [&](double t) {
    const double y = Evaluate(c, t).y;
    box.minY = std::min(box.minY, y);
    box.maxY = std::max(box.maxY, y);
  });
  if (!std::isfinite(c.p0.x + c.p1.x + c.p2.x + c.p3.x + c.p0.y + c.p1.y + c.p2.y + c.p3.y)) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    box = {nan, nan, nan, nan};
  }
  return box;
}

std::size_t SegmentCount(std::size_t anchors, bool closed) {
  if (anchors == 0) return 0;
  return closed ? anchors : anchors - 1;
}

Cubic PathCubic(std::span<const PathSegment> path, std::size_t i) {
  const PathSegment& from = path[i];
  const PathSegment& to = path[(i + 1) % path.size()];
  return {ToVec2(from.anchor), ToVec2(from.out), ToVec2(to.in), ToVec2(to.anchor)};
}

std::optional<RealRect> TightBounds(std::span<const PathSegment> path, bool closed) {
  if (path.empty()) return std::nullopt;
  const Vec2 first = ToVec2(path[0].anchor);
  Box box{first.x, first.y, first.x, first.y};
  const std::size_t count = SegmentCount(path.size(), closed);
  for (std::size_t i = 0; i < count; ++i) {
    const Box b = CubicBounds(PathCubic(path, i));
    box = {std::min(box.minX, b.minX), std::min(box.minY, b.minY), std::max(box.maxX, b.maxX),
           std::max(box.maxY, b.maxY)};
    if (!std::isfinite(b.minX + b.minY + b.maxX + b.maxY)) return std::nullopt;
  }
  if (!std::isfinite(box.minX + box.minY + box.maxX + box.maxY)) return std::nullopt;
  return RealRect{FloorToFloat(box.minX), CeilToFloat(box.maxY), CeilToFloat(box.maxX),
                  FloorToFloat(box.minY)};
}

}  // namespace host::geometry
