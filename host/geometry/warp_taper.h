// The distortions of an envelope warp: a taper of the box applied after the style's patch.
#pragma once

#include "host/geometry/vec2.h"

namespace host::geometry {

// In the box frame (origin at the box's top-left, y down, W x H), with v' and h in (-1, 1):
// first every horizontal line Y is scaled about the box's vertical centre line by
// f(Y / H; v'), which is 1 - v' on the top edge and 1 + v' on the bottom edge; then every
// vertical line X (after the first step) is scaled about the box's horizontal centre line by
// f(X / W; h), 1 - h on the left edge and 1 + h on the right one.
//
// f is linear across the box; beyond it f continues with the same value and slope and then
// settles within about a quarter of the box (at no less than half its value at the edge), so it is
// positive everywhere, smooth to the first derivative, and art far outside the box is not
// stretched without bound. Each step is a triangular map with determinant f > 0, so the taper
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
};

}  // namespace host::geometry
