#include "host/geometry/warp_closed_form.h"

#include <cmath>
#include <numbers>

namespace host::geometry {

namespace {

// Wave: the edges' amplitude per unit of bend, in units of the height, and the periods across
// the width (Flag makes one).
constexpr double kWaveAmplitude = 0.3;
constexpr double kWavePeriods = 1.5;

// Twist: the centre's turn at bend 1, and the radius at which the turn has fallen to half, as
// a share of the distance from the centre to a corner. At bend 1 the corners of a 2:1 box
// still turn by a fifth of the centre's angle, so the outline leans visibly.
constexpr double kTwistTurn = std::numbers::pi / 2.0;
constexpr double kTwistHalfRadius = 0.5;

// Fish Eye: k per unit of bend when the lens swells (the centre grows to 1 + k) and when it
// shrinks. Both stay well inside (-1, 8), where the lens cannot fold.
constexpr double kLensSwell = 1.0;
constexpr double kLensShrink = 0.6;

}  // namespace

ClosedFormStyle ClosedFormStyle::Wave(double width, double height, double bend) {
  return {SumWave, width, height, kWaveAmplitude * height * bend, 0.0};
}

ClosedFormStyle ClosedFormStyle::Twist(double width, double height, double bend) {
  const double halfRadius = kTwistHalfRadius * 0.5 * std::hypot(width, height);
  return {SumTwist, width, height, kTwistTurn * bend, 1.0 / (halfRadius * halfRadius)};
}

ClosedFormStyle ClosedFormStyle::FishEye(double width, double height, double bend) {
  return {SumFishEye, width, height, (bend > 0.0 ? kLensSwell : kLensShrink) * bend, 0.0};
}

// Y' = Y - A sin(w s), w = 3 pi: the first crest rises (y is down) for b > 0.
PatchSums ClosedFormStyle::SumWave(const ClosedFormStyle& style, double s, double t) {
  constexpr double kOmega = 2.0 * std::numbers::pi * kWavePeriods;
  const double a = style.amount_;
  const double phase = kOmega * s;
  return {{s * style.width_, t * style.height_ - a * std::sin(phase)},
          {style.width_, -a * kOmega * std::cos(phase)},
          {0.0, style.height_}};
}

// p from the centre; Q = centre + R(alpha) p with alpha = a / (1 + |p|^2 / R0^2). With
// m = R(alpha) p, dQ/dX = R(alpha) e_x + perp(m) d alpha / dX, and likewise in Y.
PatchSums ClosedFormStyle::SumTwist(const ClosedFormStyle& style, double s, double t) {
  const double w = style.width_, h = style.height_;
  const Vec2 p{(s - 0.5) * w, (t - 0.5) * h};
  const double falloff = 1.0 + (p.x * p.x + p.y * p.y) * style.scale_;
  const double alpha = style.amount_ / falloff;
  const double slope = -2.0 * alpha * style.scale_ / falloff;  // d alpha / dp, per component
  const double c = std::cos(alpha), sn = std::sin(alpha);
  const Vec2 m{c * p.x - sn * p.y, sn * p.x + c * p.y};
  const Vec2 perp{-m.y, m.x};
  const Vec2 dX = Vec2{c, sn} + (slope * p.x) * perp;
  const Vec2 dY = Vec2{-sn, c} + (slope * p.y) * perp;
  return {{0.5 * w + m.x, 0.5 * h + m.y}, w * dX, h * dY};
}

// (u, v) -> f (u, v) with f = 1 + k / (1 + u^2 + v^2); u = 2s - 1, v = 2t - 1.
PatchSums ClosedFormStyle::SumFishEye(const ClosedFormStyle& style, double s, double t) {
  const double w = style.width_, h = style.height_;
  const double u = 2.0 * s - 1.0, v = 2.0 * t - 1.0;
  const double ring = 1.0 + u * u + v * v;
  const double f = 1.0 + style.amount_ / ring;
  const double df = -2.0 * style.amount_ / (ring * ring);  // d f / d(u^2 + v^2), doubled
  // d(f u)/du = f + u df u, d(f u)/dv = u df v, and so on; ds = du / 2 cancels the W / 2.
  return {{0.5 * w * (1.0 + f * u), 0.5 * h * (1.0 + f * v)},
          {w * (f + df * u * u), h * df * u * v},
          {w * df * u * v, h * (f + df * v * v)}};
}

}  // namespace host::geometry
