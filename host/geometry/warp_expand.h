// "Expand": a path mapped through a warp patch to a path of ordinary cubic segments, and the
// same mapping for showing an envelope that is not expanded yet.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "api/records.h"
#include "host/geometry/warp_patch.h"

namespace host::geometry {

struct MappedPath {
  std::vector<PathSegment> segments;
  bool closed = false;
};

// A piece is halved at most this many times after the equal-parameter split, so one input
// segment gives at most 64 * 2^4 = 1024 output segments.
inline constexpr int kMaxSplitLevels = 4;

// Pieces of one input segment: k = clamp(ceil(N l / D), 1, 64) with N = 2 + 0.3 F, for
// control-polygon length l, box extent D = max(W, H) and fidelity F clamped to 0..100.
// A non-finite or non-positive l, or D <= 0, gives 1.
int PieceCount(double polygonLength, double extent, int fidelity);

// Largest allowed distance between a mapped piece's midpoint and Phi of the true midpoint:
// D 10^(-2 - 2F/100), i.e. D/100 at fidelity 0 and D/10000 at fidelity 100.
double ExpandTolerance(double extent, int fidelity);

// The path mapped through patch. Guarantees:
// - the closed flag is kept; an identity patch (degenerate box, style 0, nothing bent or
//   distorted) returns the input unchanged, bit for bit;
// - anchors are Phi of points of the original curves (rounded to float): original anchors
//   map to anchors that keep their corner flag, and the new anchors between them are smooth
//   (corner 0), with in handle, anchor and out handle on one line;
// - each output segment is one piece (or a halved piece) of an input segment, with handles
//   A0 + J(a0)(a1 - a0) and A3 + J(a3)(a2 - a3): positions and tangent directions match Phi
//   of the original at both ends, so there are no cracks and smooth joins stay smooth;
// - a piece is halved (at most kMaxSplitLevels times) while its midpoint is farther than
//   ExpandTolerance from Phi of the original midpoint;
// - the first anchor's in handle and the last one's out handle of an open path (and the
//   handles of a single anchor) are mapped with the Jacobian at their anchor;
// - deterministic: the same input always gives the same output; non-finite input never
//   faults (it gives non-finite coordinates where it enters).
MappedPath ExpandPath(const WarpPatch& patch, std::span<const PathSegment> path, bool closed,
                      int fidelity);

// As ExpandPath, but gives up (none) as soon as the result would hold more than maxSegments
// segments, so the work stays proportional to maxSegments whatever the warp makes of the path.
std::optional<MappedPath> ExpandPathWithin(const WarpPatch& patch,
                                           std::span<const PathSegment> path, bool closed,
                                           int fidelity, std::size_t maxSegments);

// One output segment per input segment: each anchor mapped with both its handles by the
// Jacobian at the anchor. Exact at the anchors, coarse between them; the cheap picture of a
// path whose subdivided image would be too large.
MappedPath MapAnchors(const WarpPatch& patch, std::span<const PathSegment> path, bool closed);

// What an unexpanded envelope shows: the same as ExpandPath at the envelope's fidelity, so the
// picture before Expand is the art Expand will make.
MappedPath MapPathForDisplay(const WarpPatch& patch, std::span<const PathSegment> path,
                             bool closed, int fidelity);

}  // namespace host::geometry
