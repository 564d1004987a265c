// Changing the geometry of art: path segments, the closed flag, and affine transforms.
#include <algorithm>
#include <cmath>
#include <utility>

#include "host/document/art_bounds.h"
#include "host/document/document.h"
#include "host/document/record_checks.h"

namespace host {

Status Document::SetSegmentCount(Art& path, int count) {
  if (path.type_ != kArtPath || count < 0) return kStatusBadParameter;
  // Too many segments gets its own status, distinct from a malformed request.
  if (count > kMaxSegments) return kStatusTooManyPoints;
  const std::size_t newSize = static_cast<std::size_t>(count);
  const std::size_t oldSize = path.segments_.size();
  return Atomically([&] {
    // Example: 3 segments set to 5 appends two segments at the origin; 5 set to 3 truncates the
    // last two.
    if (newSize < oldSize) {
      TruncateSegments(path, newSize);
    } else if (newSize > oldSize) {
      const PathSegment origin{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, 1};
      WriteSegments(path, oldSize, std::vector<PathSegment>(newSize - oldSize, origin));
    }
    return kStatusOk;
  });
}

Status Document::SetSegments(Art& path, int index, std::span<const PathSegment> segments) {
  // index may equal the current size, which appends; every check runs before Atomically, so a
  // refused call leaves the path as it was.
  if (path.type_ != kArtPath || index < 0 ||
      static_cast<std::size_t>(index) > path.segments_.size())
    return kStatusBadParameter;
  // One non-finite coordinate anywhere in the list refuses the whole call.
  if (!std::all_of(segments.begin(), segments.end(),
                   [](const PathSegment& s) { return IsFinite(s); }))
    return kStatusBadParameter;
  // Example: index 10 with 5 segments needs room for 15 segments.
  if (static_cast<std::size_t>(index) + segments.size() > kMaxSegments) return kStatusTooManyPoints;
  return Atomically([&] {
    WriteSegments(path, static_cast<std::size_t>(index), segments);
    return kStatusOk;
  });
}

Status Document::SetClosed(Art& path, bool closed) {
  if (path.type_ != kArtPath) return kStatusBadParameter;
  return Atomically([&] {
    Assign(path.closed_, closed);
    return kStatusOk;
  });
}

namespace {

// p mapped by m in double precision; false when the result leaves the float range.
bool MapPoint(const RealMatrix& m, RealPoint& p) {
  // Worked in double so the products and sums keep their precision before narrowing; the float
  // result is then checked with IsFinite.
  const double x = double(m.m1) * p.h + double(m.m3) * p.v + double(m.tx);
  const double y = double(m.m2) * p.h + double(m.m4) * p.v + double(m.ty);
  p = {static_cast<float>(x), static_cast<float>(y)};
  return IsFinite(p);
}

}  // namespace

Status Document::Transform(Art& art, const RealMatrix& matrix, float lineScale,
                           std::int32_t flags) {
  // Only the kTransformObjects bit may be set; a negative or non-finite line scale is refused.
  if (!IsFinite(matrix) || !std::isfinite(lineScale) || lineScale < 0.0f ||
      (flags & ~kTransformObjects) != 0)
    return kStatusBadParameter;
  const bool objects = (flags & kTransformObjects) != 0;

  // Every new value is worked out before anything changes, so that one coordinate out of
  // range refuses the whole transform.
  std::vector<std::pair<Art*, std::vector<PathSegment>>> paths;
  std::vector<std::pair<Art*, float>> widths;
  std::vector<Art*> envelopes;
  bool inRange = true;
  // Each art in the tree is gathered here; with the objects flag off, only stroke widths can
  // change.
  ForEachInTree(art, [&](Art& a) {
    if (objects && a.type_ == kArtPath) {
      std::vector<PathSegment> moved = a.segments_;
      for (PathSegment& s : moved)
        inRange = MapPoint(matrix, s.anchor) && MapPoint(matrix, s.in) && MapPoint(matrix, s.out) &&
                  inRange;
      paths.emplace_back(&a, std::move(moved));
    }
    // A scale of exactly 1 is skipped; otherwise a stroke of 2 with lineScale 0.5 becomes 1, and a
    // scale of 0 gives a width of 0.
    if (lineScale != 1.0f && (a.type_ == kArtPath || a.type_ == kArtCompoundPath)) {
      widths.emplace_back(&a, a.style_->strokeWidth * lineScale);
      inRange = std::isfinite(widths.back().second) && inRange;
    }
    if (objects && a.type_ == kArtEnvelope) envelopes.push_back(&a);
  });
  if (!inRange) return kStatusBadParameter;

  return Atomically([&] {
    // Segments are replaced before the envelope loop below, so each box is measured from the moved
    // shapes.
    for (auto& [path, segments] : paths) ReplaceSegments(*path, std::move(segments));
    for (auto& [styled, width] : widths) {
      PathStyle style = *styled->style_;
      style.strokeWidth = width;
      Assign(styled->style_, SharedStyle(style));
    }
    // The shapes have moved: the warps follow their new bounds.
    for (Art* envelope : envelopes)
      if (const auto box = ArtBounds(*envelope->envelope_->shape))
        Assign(envelope->envelope_->box, *box);
    return kStatusOk;
  });
}

}  // namespace host
