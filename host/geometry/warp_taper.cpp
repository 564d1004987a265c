#include "host/geometry/warp_taper.h"

#include <cmath>

namespace host::geometry {

namespace {

struct Factor {
  double value, slope;  // f and df/du
};

// f(u) = 1 + (2u - 1) k on [0, 1]. Beyond an end where the line heads for zero, f keeps its
// value and slope there and decays exponentially instead: f = f_end exp(slope (u - u_end) / f_end).
Factor TaperFactor(double u, double k) {
  const double slope = 2.0 * k;
  if ((u < 0.0 && k >= 1.0) || (u > 1.0 && k <= -1.0)) return {0.0, 0.0};  // edge collapsed
  if (u < 0.0 && k > 0.0) {
    const double atStart = 1.0 - k, value = atStart * std::exp(slope * u / atStart);
    return {value, slope * value / atStart};
  }
  if (u > 1.0 && k < 0.0) {
    const double atEnd = 1.0 + k, value = atEnd * std::exp(slope * (u - 1.0) / atEnd);
    return {value, slope * value / atEnd};
  }
  return {1.0 + (2.0 * u - 1.0) * k, slope};
}

}  // namespace

Taper::Taper(double width, double height, double horizontal, double vertical)
    : width_(width), height_(height), horizontal_(horizontal), vertical_(vertical) {}

Taper::Result Taper::Apply(Vec2 p) const {
  // Rows: X1 = W/2 + fv(Y/H) (X - W/2), Y1 = Y.
  const Factor fv = TaperFactor(p.y / height_, vertical_);
  const double cx = p.x - 0.5 * width_;
  const double x1 = 0.5 * width_ + fv.value * cx;
  const double x1x = fv.value, x1y = fv.slope * cx / height_;
  // Columns: X2 = X1, Y2 = H/2 + fh(X1/W) (Y - H/2).
  const Factor fh = TaperFactor(x1 / width_, horizontal_);
  const double cy = p.y - 0.5 * height_;
  const double y2 = 0.5 * height_ + fh.value * cy;
  const double dy2dx1 = fh.slope * cy / width_;
  return {{x1, y2}, x1x, x1y, dy2dx1 * x1x, dy2dx1 * x1y + fh.value};
}

}  // namespace host::geometry
