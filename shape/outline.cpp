/*
 * Builds one shape's closed path. DrawOutlineValues draws the radii, create flags and core angles
 * into ShapeValues. ComputeTargets derives the interpolation targets from the shape's centre, so
 * it needs `v.centre` set, and both must run before OutlineSegments. OutlineSegments places each
 * created anchor and its handles and then moves the anchor toward its target. EmitOutline writes
 * the segments one by one and closes the path.
 */
#include "shape/outline.h"

#include <cmath>

#include "shape/random_draws.h"
#include "shell/status.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

// Outer point k lies on axis direction radial[k]; its out handle points along tangent[k]
// (counter-clockwise), its in handle the opposite way.
constexpr RealPoint kRadial[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
// Each tangent is its radial turned a quarter turn counter-clockwise: (1,0) gives (0,1).
constexpr RealPoint kTangent[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
// Core point k lies in the quadrant of these signs (x, y).
constexpr RealPoint kQuadrant[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

// 1 gives the page centre, 2 a random page point, 3 the origin, 4 a random shift of up to 200 in
// h, and 5 the centre with 200 added to v.
RealPoint Target(std::int32_t id, RealPoint m, float w, float h) {
  switch (id) {
    case 1:
      return {w * 0.5f, h * 0.5f};
    case 2:
      return RandomPagePoint(w, h);
    case 3:
      return {0.0f, 0.0f};
    case 4:
      return {m.h + 200.0f * Rnd(), m.v};
    case 5:
      return {m.h, m.v + 200.0f};
    default:  // 0, and IDs the dialog never writes: the shape's own centre
      return m;
  }
}

// For k = 1, with radial (0,1) and tangent (-1,0), the anchor is (h, v + rho), the in handle lies
// hIn to its right and the out handle lies hOut to its left.
PathSegment OuterSegment(int k, const RunConstants& c, const ShapeValues& v) {
  const float rho = c.f[k] * v.ro;
  const float hIn = std::sin(c.aIn[k] * c.kappaIn) * rho;
  const float hOut = std::sin(c.aOut[k] * c.kappaOut) * rho;
  const RealPoint u = kRadial[k], t = kTangent[k];
  const RealPoint a = {v.centre.h + u.h * rho, v.centre.v + u.v * rho};
  return {a, {a.h - t.h * hIn, a.v - t.v * hIn}, {a.h + t.h * hOut, a.v + t.v * hOut}, 0};
}

// The anchor sits at (sin theta, cos theta) times rho, signed by its quadrant. The handles lie
// along (q.v cos, -q.h sin), which is at right angles to the radius, at a distance of tan(x) times
// rho.
PathSegment CoreSegment(int k, const RunConstants& c, const ShapeValues& v) {
  const float rho = c.g[k] * v.rc;
  const float s = std::sin(v.theta[k]);
  const float o = std::cos(v.theta[k]);
  const float xIn = Radians(c.mIn[k] * c.delta);
  const float xOut = Radians(c.mOut[k] * c.delta);
  const float dIn = (std::sin(xIn) * rho) / std::cos(xIn);
  const float dOut = (std::sin(xOut) * rho) / std::cos(xOut);
  const RealPoint q = kQuadrant[k];
  const RealPoint a = {v.centre.h + q.h * (s * rho), v.centre.v + q.v * (o * rho)};
  return {a,
          {a.h + q.v * (o * dIn), a.v - q.h * (s * dIn)},
          {a.h - q.v * (o * dOut), a.v + q.h * (s * dOut)},
          0};
}

}  // namespace

void DrawOutlineValues(const ShapeParams& p, const RunConstants& c, ShapeValues& v) {
  v.rc = p.randomCoreRadius ? Rnd() * p.coreRadius : p.coreRadius;
  v.ro = p.randomOuterRadius ? Rnd() * p.outerRadius : p.outerRadius;
  if (p.randomCreatePoints) {
    // Each flag is set when 10 times a Rnd draw is at most 5.
    for (bool& created : v.create) created = 10.0f * Rnd() <= 5.0f;
  } else {
    v.create = c.create;
  }
  for (float& theta : v.theta) theta = p.randomCorner ? Rnd() * c.theta0 : c.theta0;
}

void ComputeTargets(const ShapeParams& p, ShapeValues& v, float pageWidth, float pageHeight) {
  v.outerTarget = Target(p.outerInterpolationTarget, v.centre, pageWidth, pageHeight);
  v.coreTarget = Target(p.coreInterpolationTarget, v.centre, pageWidth, pageHeight);
}

std::vector<PathSegment> OutlineSegments(const ShapeParams& p, const RunConstants& c,
                                         const ShapeValues& v) {
  std::vector<PathSegment> segments;
  for (int k = 0; k < 4; ++k) {
    for (const bool outer : {true, false}) {
      if (!v.create[outer ? kOuter + k : kCore + k]) continue;
      PathSegment s = outer ? OuterSegment(k, c, v) : CoreSegment(k, c, v);
      if (outer ? p.outerHandlesAtCenter : p.coreHandlesAtCenter) s.in = s.out = v.centre;
      const float t = outer ? c.tOuter : c.tCore;
      const RealPoint target = outer ? v.outerTarget : v.coreTarget;
      // Only the anchor moves: t = 0 keeps it in place and t = 0.5 puts it halfway to the target,
      // while the handles keep their positions.
      s.anchor = {s.anchor.h + t * (target.h - s.anchor.h), s.anchor.v + t * (target.v - s.anchor.v)};
      segments.push_back(s);
    }
  }
  return segments;
}

Status EmitOutline(ArtHandle path, const ShapeParams& p, const RunConstants& c,
                   const ShapeValues& v) {
  const std::vector<PathSegment> segments = OutlineSegments(p, c, v);
  // Each segment is written at its own index. The run stops at the first failing write and returns
  // its status.
  for (std::size_t n = 0; n < segments.size(); ++n)
    VT27_TRY(shell::pathSuite()->SetPathSegments(path, static_cast<std::int16_t>(n), 1, &segments[n]));
  return shell::pathSuite()->SetPathClosed(path, 1);
}

}  // namespace shape
