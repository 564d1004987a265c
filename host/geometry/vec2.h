// Double-precision points and vectors, the geometry library's working coordinates, and the
// conversions to and from the float records of the api.
#pragma once

#include <cfloat>
#include <cmath>

#include "api/records.h"

namespace host::geometry {

// A point or a vector. Plain value; the default is the origin.
struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(double k, Vec2 a) { return {k * a.x, k * a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {k * a.x, k * a.y}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

inline double Length(Vec2 v) { return std::hypot(v.x, v.y); }
inline double Distance(Vec2 a, Vec2 b) { return Length(a - b); }

constexpr Vec2 ToVec2(RealPoint p) { return {p.h, p.v}; }

// Nearest float; a finite value beyond the float range saturates at +-FLT_MAX, so a finite
// result never turns into an infinity. NaN and infinities pass through.
inline float ToFloat(double d) {
  if (d > FLT_MAX && d <= DBL_MAX) return FLT_MAX;
  if (d < -FLT_MAX && d >= -DBL_MAX) return -FLT_MAX;
  return static_cast<float>(d);
}

inline RealPoint ToRealPoint(Vec2 v) { return {ToFloat(v.x), ToFloat(v.y)}; }

}  // namespace host::geometry
