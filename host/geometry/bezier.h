// Cubic Bézier curves and the tight bounds of paths made of them.
//
// A path is a span of PathSegment (anchor with absolute in and out handles) plus a closed flag.
// Segment i runs from anchor i (via its out handle) to anchor i + 1 (via that one's in handle);
// a closed path has one more, closing segment from the last anchor back to the first. A closed
// path of one anchor has just that closing segment, the loop from the anchor through its out
// and in handles back to itself (drawn like any other curve); an open one has no segments.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "api/records.h"
#include "host/geometry/vec2.h"

namespace host::geometry {

// B(t) = (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3 for t in [0, 1].
struct Cubic {
  Vec2 p0, p1, p2, p3;
};

// B(t); exactly p0 at t = 0 and p3 at t = 1. Values of t outside [0, 1] extrapolate.
Vec2 Evaluate(const Cubic& c, double t);

// dB/dt.
Vec2 Derivative(const Cubic& c, double t);

// De Casteljau split at t: the first curve covers [0, t], the second [t, 1]; they share the
// point at t exactly, and the outer end points are p0 and p3 unchanged.
std::pair<Cubic, Cubic> Split(const Cubic& c, double t);

// The part of c over [t0, t1], reparametrised to [0, 1].
Cubic SubCurve(const Cubic& c, double t0, double t1);

// |p1 - p0| + |p2 - p1| + |p3 - p2|: an upper bound of the arc length.
double ControlPolygonLength(const Cubic& c);

// Axis-aligned box in double precision; min <= max on each axis for a real curve.
struct Box {
  double minX, minY, maxX, maxY;
};

// Bounds of the curve itself (end points and the zeros of B' per axis), not of its control
// points. Non-finite coordinates make the result non-finite.
Box CubicBounds(const Cubic& c);

// Number of segments of a path with `anchors` anchors: anchors when closed, else anchors - 1
// (0 for no anchors, and for one anchor of an open path).
std::size_t SegmentCount(std::size_t anchors, bool closed);

// Segment i of the path (requires i < SegmentCount(path.size(), closed)); segment
// path.size() - 1 is the closing one.
Cubic PathCubic(std::span<const PathSegment> path, std::size_t i);

// Tight bounds of the curves of a path: the closing segment counts when closed (for a single
// anchor, its loop); the first anchor's in handle and the last one's out handle of an open
// path do not, so one open anchor gives the degenerate rect at that anchor.
// std::nullopt when the path has no anchors or a coordinate that counts is not finite.
// The rect is rounded outwards to floats, so it contains every point of the curves as
// evaluated in double precision, and each side is within one float step of the exact extreme.
std::optional<RealRect> TightBounds(std::span<const PathSegment> path, bool closed);

}  // namespace host::geometry
