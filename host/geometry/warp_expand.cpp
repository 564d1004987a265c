#include "host/geometry/warp_expand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/geometry/bezier.h"

namespace host::geometry {

namespace {

constexpr int kMaxPieces = 64;

int ClampFidelity(int fidelity) { return std::clamp(fidelity, 0, 100); }

// One parameter value of an input segment: the point, a third of the derivative (so that a
// piece of parameter length dt has handle offset dt * third), and their image.
struct Sample {
  double t;
  Vec2 third;
  MappedPoint mapped;
};

// The anchor's image, with both handles mapped by the Jacobian at the anchor; the segment
// pieces around it replace the handles that belong to a segment.
PathSegment MapAnchor(const PathSegment& s, const MappedPoint& m) {
  const Vec2 a = ToVec2(s.anchor);
  return {ToRealPoint(m.point), ToRealPoint(m.point + m.jacobian * (ToVec2(s.in) - a)),
          ToRealPoint(m.point + m.jacobian * (ToVec2(s.out) - a)), s.corner};
}

class Expander {
 public:
  Expander(const WarpPatch& patch, int fidelity, std::size_t maxSegments)
      : patch_(patch),
        fidelity_(ClampFidelity(fidelity)),
        tolerance_(ExpandTolerance(patch.Extent(), fidelity_)),
        maxSegments_(maxSegments) {}

  // None when the result would pass maxSegments (found out after at most that much work).
  std::optional<MappedPath> Run(std::span<const PathSegment> path, bool closed) {
    out_.segments.clear();
    out_.closed = closed;
    out_.segments.reserve(path.size());
    // Each original anchor is mapped once and shared by the two segments that meet there.
    const MappedPoint first = patch_.MapWithJacobian(ToVec2(path[0].anchor));
    out_.segments.push_back(MapAnchor(path[0], first));
    MappedPoint start = first;
    const std::size_t count = SegmentCount(path.size(), closed);
    for (std::size_t i = 0; i < count && !overflow_; ++i) {
      const std::size_t next = (i + 1) % path.size();
      const bool closing = next == 0;
      const MappedPoint end = closing ? first : patch_.MapWithJacobian(ToVec2(path[next].anchor));
      const PathSegment endAnchor = closing ? out_.segments[0] : MapAnchor(path[next], end);
      ExpandSegment(PathCubic(path, i), start, end, endAnchor, closing);
      start = end;
    }
    if (overflow_ || out_.segments.size() > maxSegments_) return std::nullopt;
    return std::move(out_);
  }

 private:
  // An interior parameter of c (the ends are the mapped anchors).
  Sample SampleAt(const Cubic& c, double t) const {
    return {t, (1.0 / 3.0) * Derivative(c, t), patch_.MapWithJacobian(Evaluate(c, t))};
  }

  void ExpandSegment(const Cubic& c, const MappedPoint& start, const MappedPoint& end,
                     const PathSegment& endAnchor, bool closing) {
    const int k = PieceCount(ControlPolygonLength(c), patch_.Extent(), fidelity_);
    Sample from{0.0, c.p1 - c.p0, start};
    for (int p = 1; p < k && !overflow_; ++p) {
      const Sample to = SampleAt(c, static_cast<double>(p) / k);
      EmitPiece(c, from, to, 0, nullptr, false);
      from = to;
    }
    EmitPiece(c, from, Sample{1.0, c.p3 - c.p2, end}, 0, &endAnchor, closing);
  }

  // Appends the piece from..to: sets the out handle of the last anchor and adds the end anchor
  // (the original anchor `end` at the segment's end; for the closing segment the end is the
  // first anchor, which only receives its in handle).
  //
  // The piece is the cubic Hermite interpolant of Phi(B(t)) over [from.t, to.t]. Its error
  // goes as u^2 (1 - u)^2 in the piece's parameter u to leading order, largest at the middle,
  // which is why the midpoint is the point checked before halving.
  void EmitPiece(const Cubic& c, const Sample& from, const Sample& to, int level,
                 const PathSegment* end, bool closing) {
    if (overflow_) return;
    const double dt = to.t - from.t;
    const Vec2 a0 = from.mapped.point, a3 = to.mapped.point;
    const Cubic piece{a0, a0 + from.mapped.jacobian * (dt * from.third),
                      a3 - to.mapped.jacobian * (dt * to.third), a3};
    if (level < kMaxSplitLevels) {
      const Sample mid = SampleAt(c, 0.5 * (from.t + to.t));
      if (Distance(Evaluate(piece, 0.5), mid.mapped.point) > tolerance_) {
        EmitPiece(c, from, mid, level + 1, nullptr, false);
        EmitPiece(c, mid, to, level + 1, end, closing);
        return;
      }
    }
    out_.segments.back().out = ToRealPoint(piece.p1);
    if (closing && end) {
      out_.segments.front().in = ToRealPoint(piece.p2);
      return;
    }
    const RealPoint at = ToRealPoint(a3);
    PathSegment anchor = end ? *end : PathSegment{at, at, at, 0};
    anchor.in = ToRealPoint(piece.p2);
    out_.segments.push_back(anchor);
    overflow_ = out_.segments.size() > maxSegments_;
  }

  const WarpPatch& patch_;
  int fidelity_;
  double tolerance_;
  std::size_t maxSegments_;
  bool overflow_ = false;
  MappedPath out_;
};

}  // namespace

int PieceCount(double polygonLength, double extent, int fidelity) {
  const double perExtent = 2.0 + 0.3 * ClampFidelity(fidelity);
  const double k = std::ceil(perExtent * polygonLength / extent);
  if (!(extent > 0.0) || !(k >= 1.0)) return 1;  // also catches NaN
  return static_cast<int>(std::min(k, static_cast<double>(kMaxPieces)));
}

double ExpandTolerance(double extent, int fidelity) {
  return extent * std::pow(10.0, -2.0 - 2.0 * ClampFidelity(fidelity) / 100.0);
}

MappedPath ExpandPath(const WarpPatch& patch, std::span<const PathSegment> path, bool closed,
                      int fidelity) {
  return *ExpandPathWithin(patch, path, closed, fidelity, SIZE_MAX);
}

std::optional<MappedPath> ExpandPathWithin(const WarpPatch& patch,
                                           std::span<const PathSegment> path, bool closed,
                                           int fidelity, std::size_t maxSegments) {
  if (path.size() > maxSegments) return std::nullopt;
  if (patch.IsIdentity() || path.empty()) {
    return MappedPath{std::vector<PathSegment>(path.begin(), path.end()), closed};
  }
  return Expander(patch, fidelity, maxSegments).Run(path, closed);
}

MappedPath MapAnchors(const WarpPatch& patch, std::span<const PathSegment> path, bool closed) {
  MappedPath out{{}, closed};
  if (patch.IsIdentity()) {
    out.segments.assign(path.begin(), path.end());
    return out;
  }
  out.segments.reserve(path.size());
  for (const PathSegment& s : path)
    out.segments.push_back(MapAnchor(s, patch.MapWithJacobian(ToVec2(s.anchor))));
  return out;
}

MappedPath MapPathForDisplay(const WarpPatch& patch, std::span<const PathSegment> path,
                             bool closed, int fidelity) {
  return ExpandPath(patch, path, closed, fidelity);
}

}  // namespace host::geometry
