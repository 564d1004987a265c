#include "host/geometry/warp_taper.h"

#include <algorithm>
#include <cmath>

namespace host::geometry {

namespace {

struct Factor {
  double value, slope;  // f and df/du
};

// How far beyond the box (in units of the box) the factor keeps changing before it settles.
constexpr double kSettle = 0.25;

// Beyond an end where the factor is f_e and changes by `outward` per unit away from the box,
// f = f_e + outward L (1 - exp(-d / L)) at distance d: value and slope continue, then settle at
// f_e + outward L, with L small enough that a shrinking factor settles above f_e / 2.
Factor Settling(double atEnd, double outward, double distance) {
  if (atEnd <= 0.0) return {0.0, 0.0};  // the edge is collapsed to a point
  const double reach = outward < 0.0 ? std::min(kSettle, 0.5 * atEnd / -outward) : kSettle;
  const double decay = std::exp(-distance / reach);
  return {atEnd + outward * reach * (1.0 - decay), outward * decay};
}

// f(u) = 1 + (2u - 1) k on [0, 1], settling beyond (df/du given for the u direction).
Factor TaperFactor(double u, double k) {
  if (u < 0.0) {
    const Factor f = Settling(1.0 - k, -2.0 * k, -u);
    return {f.value, -f.slope};
  }
  if (u > 1.0) return Settling(1.0 + k, 2.0 * k, u - 1.0);
  return {1.0 + (2.0 * u - 1.0) * k, 2.0 * k};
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
