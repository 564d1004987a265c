#include "host/document/construction_shapes.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Reversing a closed path: the same first point, the others in the opposite order, and each
// point's handles swapped.
std::vector<PathSegment> Oriented(std::vector<PathSegment> path, bool reversed) {
  if (!reversed) return path;
  std::reverse(path.begin() + 1, path.end());
  for (PathSegment& s : path) std::swap(s.in, s.out);
  return path;
}

}  // namespace

std::vector<PathSegment> CenteredRectangle(float centerX, float centerY, float width, float height,
                                           bool reversed) {
  const float l = centerX - width / 2, r = centerX + width / 2;
  const float b = centerY - height / 2, t = centerY + height / 2;
  const auto corner = [](float x, float y) { return PathSegment{{x, y}, {x, y}, {x, y}, 1}; };
  return Oriented({corner(l, t), corner(l, b), corner(r, b), corner(r, t)}, reversed);
}

std::vector<PathSegment> CenteredEllipse(float centerX, float centerY, float width, float height,
                                         bool reversed) {
  const double kappa = 4.0 * (std::sqrt(2.0) - 1.0) / 3.0;
  const double rx = width / 2.0, ry = height / 2.0;
  const double kx = kappa * rx, ky = kappa * ry;
  const double cx = centerX, cy = centerY;
  // Counter-clockwise, a point's in handle lies before it along the way, the out handle after.
  const auto smooth = [](double x, double y, double inX, double inY, double outX, double outY) {
    return PathSegment{
        {float(x), float(y)}, {float(inX), float(inY)}, {float(outX), float(outY)}, 0};
  };
  return Oriented({smooth(cx, cy + ry, cx + kx, cy + ry, cx - kx, cy + ry),
                   smooth(cx - rx, cy, cx - rx, cy + ky, cx - rx, cy - ky),
                   smooth(cx, cy - ry, cx - kx, cy - ry, cx + kx, cy - ry),
                   smooth(cx + rx, cy, cx + rx, cy - ky, cx + rx, cy + ky)},
                  reversed);
}

}  // namespace host
