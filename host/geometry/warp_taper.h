// The distortions of an envelope warp: a taper of the box applied after the style's patch.
#pragma once

#include <algorithm>
#include <cmath>

#include "host/geometry/vec2.h"

namespace host::geometry {

// In the box frame (origin at the box's top-left, y down, W x H), with v' and h in (-1, 1):
// first every horizontal line Y is scaled about the box's vertical centre line by
// f(Y / H; v'), which is 1 - v' on the top edge and 1 + v' on the bottom edge; then every
// vertical line X (after the first step) is scaled about the box's horizontal centre line by
// f(X / W; h), 1 - h on the left edge and 1 + h on the right one.
//
// f is linear across the box; beyond it f continues with the same value and slope and then
// levels off (by at most a quarter of the slope, and at no less than half its value at the
// edge), so it is positive everywhere, smooth to the first derivative, and art far outside the
// box is not stretched without bound. Each step is a triangular map with determinant f > 0, so the taper
// never folds anything, whatever the style did to the art before it.
class Taper {
 public:
  Taper() = default;  // no taper
  Taper(double width, double height, double horizontal, double vertical);

  bool IsIdentity() const { return horizontal_ == 0.0 && vertical_ == 0.0; }

  // The tapered point and the Jacobian of the taper there, d(X', Y') / d(X, Y), as
  // {dX'/dX, dX'/dY, dY'/dX, dY'/dY}.
  struct Result {
    Vec2 point;
    double xx, xy, yx, yy;
  };
  Result Apply(Vec2 p) const;

 private:
  double width_ = 1.0, height_ = 1.0, horizontal_ = 0.0, vertical_ = 0.0;
  double perWidth_ = 1.0, perHeight_ = 1.0;  // 1 / W and 1 / H, as a map runs for every point
};

// Inline, because Expand maps every point it makes through the taper.

namespace taper_detail {

struct Factor {
  double value, slope;  // f and df/du
};

// L: the distance beyond the box (in units of the box) at which the factor has gone half the
// way to where it levels off.
inline constexpr double kSettle = 0.25;

// Beyond an end where the factor is f_e and changes by `outward` per unit away from the box,
// f = f_e + outward L d / (d + L) at distance d: value and slope continue, then settle at
// f_e + outward L, with L small enough that a shrinking factor settles above f_e / 2. (A
// rational settling costs one division where an exponential would cost far more, and Expand
// maps every point it makes through it.)
inline Factor Settling(double atEnd, double outward, double distance) {
  if (atEnd <= 0.0) return {0.0, 0.0};  // the edge is collapsed to a point
  const double reach = outward < 0.0 ? std::min(kSettle, 0.5 * atEnd / -outward) : kSettle;
  const double share = reach / (distance + reach);
  return {atEnd + outward * distance * share, outward * share * share};
}

// f(u) = 1 + (2u - 1) k on [0, 1], settling beyond (df/du given for the u direction).
inline Factor TaperFactor(double u, double k) {
  if (u < 0.0) {
    const Factor f = Settling(1.0 - k, -2.0 * k, -u);
    return {f.value, -f.slope};
  }
  if (u > 1.0) return Settling(1.0 + k, 2.0 * k, u - 1.0);
  return {1.0 + (2.0 * u - 1.0) * k, 2.0 * k};
}

}  // namespace taper_detail

inline Taper::Taper(double width, double height, double horizontal, double vertical)
    : width_(width),
      height_(height),
      horizontal_(horizontal),
      vertical_(vertical),
      perWidth_(1.0 / width),
      perHeight_(1.0 / height) {}

inline Taper::Result Taper::Apply(Vec2 p) const {
  using namespace taper_detail;
  // Rows: X1 = W/2 + fv(Y/H) (X - W/2), Y1 = Y.
  const Factor fv = TaperFactor(p.y * perHeight_, vertical_);
  const double cx = p.x - 0.5 * width_;
  const double x1 = 0.5 * width_ + fv.value * cx;
  const double x1x = fv.value, x1y = fv.slope * cx * perHeight_;
  // Columns: X2 = X1, Y2 = H/2 + fh(X1/W) (Y - H/2).
  const Factor fh = TaperFactor(x1 * perWidth_, horizontal_);
  const double cy = p.y - 0.5 * height_;
  const double y2 = 0.5 * height_ + fh.value * cy;
  const double dy2dx1 = fh.slope * cy * perWidth_;
  return {{x1, y2}, x1x, x1y, dy2dx1 * x1x, dy2dx1 * x1y + fh.value};
}

}  // namespace host::geometry
