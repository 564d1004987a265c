/*
 * Draws elliptical arcs as cubic Bézier pieces on an OutlineBuilder. ArcTo takes an arc given by
 * its end points (radii, rotation in degrees, large-arc and sweep flags), works out the ellipse's
 * centre, start angle and signed turn, and hands them to EllipseArc, which emits one cubic per
 * quarter turn or less. Equal end points draw nothing; a zero radius or a non-finite result draws
 * a line.
 */
#include "host/input/svg_arc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::svg {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// Angle from u to v, in (-pi, pi].
double AngleBetween(Vec2 u, Vec2 v) {
  // The cross product gives the sine and the dot product the cosine, each scaled by |u||v|, which
  // atan2 cancels.
  return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

}  // namespace

void EllipseArc(OutlineBuilder& pen, Vec2 centre, Vec2 radii, double rotation, double start,
                double sweep, Vec2 end) {
  const double cosR = std::cos(rotation), sinR = std::sin(rotation);
  const auto onEllipse = [&](double x, double y) {
    return Vec2{cosR * x - sinR * y, sinR * x + cosR * y};
  };
  const auto point = [&](double t) {
    return centre + onEllipse(radii.x * std::cos(t), radii.y * std::sin(t));
  };
  const auto tangent = [&](double t) {
    return onEllipse(-radii.x * std::sin(t), radii.y * std::cos(t));
  };
  // The small allowance keeps a full or quarter turn from gaining a piece by rounding.
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kQuarterTurn - 1e-9)));
  // A sweep of 0.6 pi, for example, gives 2 pieces of 0.3 pi each.
  const double step = sweep / pieces;
  // A negative step gives a negative k, so the handles still point along the direction of travel.
  const double k = 4.0 / 3.0 * std::tan(step / 4.0);
  for (int i = 0; i < pieces; ++i) {
    const double a = start + i * step, b = a + step;
    // The last piece ends exactly on `end`, so rounding in cos and sin leaves no gap before the
    // next segment.
    const Vec2 to = i + 1 == pieces ? end : point(b);
    pen.CubicTo(point(a) + k * tangent(a), to - k * tangent(b), to);
  }
}

void ArcTo(OutlineBuilder& pen, Vec2 radii, double rotationDegrees, bool largeArc, bool sweep,
           Vec2 to) {
  const Vec2 from = pen.Current();
  if (from == to) return;
  double rx = std::fabs(radii.x), ry = std::fabs(radii.y);
  if (rx == 0.0 || ry == 0.0) {
    pen.LineTo(to);
    return;
  }
  // The end points in the ellipse's own axes, centred between them.
  const double rotation = rotationDegrees * std::numbers::pi / 180.0;
  const double cosR = std::cos(rotation), sinR = std::sin(rotation);
  const Vec2 half = 0.5 * (from - to);
  const double x1 = cosR * half.x + sinR * half.y;
  const double y1 = -sinR * half.x + cosR * half.y;

  const double reach = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // No ellipse of these radii reaches both ends; scaling by sqrt(reach) gives the smallest one
  // that does, so lift becomes 0 and the centre is the midpoint.
  if (reach > 1.0) {
    rx *= std::sqrt(reach);
    ry *= std::sqrt(reach);
  }
  const double rx2 = rx * rx, ry2 = ry * ry;
  const double across = rx2 * y1 * y1 + ry2 * x1 * x1;
  const double lift = across > 0.0 ? std::max(0.0, (rx2 * ry2 - across) / across) : 0.0;
  // Picks which of the two possible centres to use.
  const double sign = largeArc != sweep ? 1.0 : -1.0;
  const double cx1 = sign * std::sqrt(lift) * rx * y1 / ry;
  const double cy1 = -sign * std::sqrt(lift) * ry * x1 / rx;
  const Vec2 centre = Vec2{cosR * cx1 - sinR * cy1, sinR * cx1 + cosR * cy1} + 0.5 * (from + to);

  const Vec2 u{(x1 - cx1) / rx, (y1 - cy1) / ry};
  const Vec2 v{(-x1 - cx1) / rx, (-y1 - cy1) / ry};
  const double start = std::atan2(u.y, u.x);
  double turn = AngleBetween(u, v);
  if (!sweep && turn > 0.0) turn -= 2.0 * std::numbers::pi;
  if (sweep && turn < 0.0) turn += 2.0 * std::numbers::pi;
  // Radii so far below the distance between the ends that the arithmetic underflows: as
  // good as a line.
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(rx) ||
      !std::isfinite(ry) || !std::isfinite(start) || !std::isfinite(turn)) {
    pen.LineTo(to);
    return;
  }
  EllipseArc(pen, centre, {rx, ry}, rotation, start, turn, to);
}

}  // namespace host::svg
