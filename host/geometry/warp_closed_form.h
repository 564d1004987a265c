// Warp styles written as closed-form maps of the box instead of control nets: Wave (a sine
// shear), Twist (each circle about the centre turned rigidly) and Fish Eye (a radial lens).
// Each map is evaluated in the style's box frame (origin at the box's top-left, y down, s and t
// the fractions of the width and the height) with its partial derivatives, exactly like a
// patch over a net.
#pragma once

#include "host/geometry/vec2.h"

namespace host::geometry {

// Q(s, t) of a style in the box frame and its partial derivatives in s and t.
struct PatchSums {
  Vec2 q, qs, qt;
};

// A closed-form style for one box and bend. Immutable once built; cheap to copy. The default
// (no map) is not to be evaluated.
class ClosedFormStyle {
 public:
  ClosedFormStyle() = default;

  // The top and bottom edges and everything between them undulate in phase, one and a half
  // periods across the width, with an amplitude of 0.3 H |b|; the left and right edges stay
  // straight and in place. A vertical shear: its determinant is 1, so it never folds.
  static ClosedFormStyle Wave(double width, double height, double bend);
  // Every circle about the box's centre turns rigidly, by an angle that is largest at the
  // centre (pi / 2 |b| there) and falls off with the radius; b > 0 turns clockwise on the
  // page. Each ring keeps its radius and the angle depends on the radius only, so the map
  // keeps area (determinant 1) and never folds.
  static ClosedFormStyle Twist(double width, double height, double bend);
  // A lens over the ellipse inscribed in the box: in u = 2s - 1, v = 2t - 1 every point moves
  // along its ray from the centre by the factor 1 + k / (1 + u^2 + v^2), so circles about the
  // centre (of a square box) stay circles. k = b (the centre grows up to twice) or 0.6 b (it
  // shrinks to 0.4); the radius' image grows monotonically for any k in (-1, 8), so it never
  // folds.
  static ClosedFormStyle FishEye(double width, double height, double bend);

  bool IsSet() const { return sum_ != nullptr; }
  PatchSums operator()(double s, double t) const { return sum_(*this, s, t); }

 private:
  using Sum = PatchSums (*)(const ClosedFormStyle&, double s, double t);
  ClosedFormStyle(Sum sum, double width, double height, double amount, double scale)
      : sum_(sum), width_(width), height_(height), amount_(amount), scale_(scale) {}

  static PatchSums SumWave(const ClosedFormStyle& style, double s, double t);
  static PatchSums SumTwist(const ClosedFormStyle& style, double s, double t);
  static PatchSums SumFishEye(const ClosedFormStyle& style, double s, double t);

  Sum sum_ = nullptr;
  double width_ = 0.0, height_ = 0.0;
  double amount_ = 0.0;  // Wave: amplitude; Twist: angle at the centre; Fish Eye: k
  double scale_ = 0.0;   // Twist: 1 / R0^2 of the angle's fall-off
};

}  // namespace host::geometry
