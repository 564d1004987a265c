// Small path builders shared by the geometry tests.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "api/records.h"

namespace host::geometry::testing {

// An anchor whose handles sit on it (a corner of straight segments).
inline PathSegment Corner(float x, float y) { return {{x, y}, {x, y}, {x, y}, 1}; }

// A smooth anchor with absolute handles.
inline PathSegment Smooth(float x, float y, float inX, float inY, float outX, float outY) {
  return {{x, y}, {inX, inY}, {outX, outY}, 0};
}

// A closed circle of `count` smooth anchors starting at angle `start` (radians),
// counter-clockwise, with the usual (4/3) tan(pi / (2 count)) handle length.
inline std::vector<PathSegment> Circle(double cx, double cy, double r, int count,
                                       double start = 0.0) {
  std::vector<PathSegment> path;
  const double step = 2.0 * std::numbers::pi / count;
  const double k = (4.0 / 3.0) * std::tan(step / 4.0) * r;
  for (int i = 0; i < count; ++i) {
    const double a = start + i * step;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    const double tx = -std::sin(a), ty = std::cos(a);
    path.push_back(Smooth(static_cast<float>(x), static_cast<float>(y),
                          static_cast<float>(x - k * tx), static_cast<float>(y - k * ty),
                          static_cast<float>(x + k * tx), static_cast<float>(y + k * ty)));
  }
  return path;
}

}  // namespace host::geometry::testing
