/*
 * Turns the outlines and looks of an SVG import into art in the document. All art is created
 * through New, and Check turns any status other than kStatusOk into an SvgError that names the
 * change. Shape maps every anchor to the page through Segments and OnPage before it creates
 * anything. One subpath becomes a plain path; several become a compound path whose member paths
 * each get segments, closed flag and paint. SetLook touches only the attributes that differ from a
 * fresh art's.
 */
#include "host/input/svg_art_maker.h"

#include <cmath>
#include <string>

#include "host/input/svg_diagnostics.h"
#include "host/input/svg_limits.h"

namespace host::svg {

namespace {

// The thrown message names the refused change and the numeric status, so a refusal is never
// silently dropped.
void Check(Status status, const char* change) {
  if (status != kStatusOk)
    throw SvgError(std::string("the document refused ") + change + " (status " +
                   std::to_string(status) + ")");
}

// The bound applies to the mapped point, not the source coordinate, so a small coordinate under a
// large scale can still throw.
RealPoint OnPage(const Affine& toPage, Vec2 p) {
  const Vec2 q = toPage.Apply(p);
  // The negated test also refuses NaN.
  if (!(std::fabs(q.x) <= kMaxCoordinate && std::fabs(q.y) <= kMaxCoordinate))
    throw SvgError("a coordinate lies beyond " + PointsText(kMaxCoordinate) +
                   " points from the page's origin");
  // Narrowing to float happens only after the range check has passed.
  return {static_cast<float>(q.x), static_cast<float>(q.y)};
}

}  // namespace

Art& ArtMaker::New(std::int16_t type, std::int16_t paintOrder, Art* reference) {
  Art* made = nullptr;
  Check(doc_.NewArt(type, paintOrder, reference, &made), "new art");
  return *made;
}

Art& ArtMaker::Group(Art* container) {
  return container ? New(kArtGroup, kPlaceInsideOnTop, container)
                   : New(kArtGroup, kPlaceAboveAll, nullptr);
}

Art& ArtMaker::Shape(const Outline& outline, const Affine& toPage, const PathStyle& style,
                     Art* container) {
  // Everything is checked before anything is made.
  std::vector<std::vector<PathSegment>> paths;
  for (const Subpath& subpath : outline) paths.push_back(Segments(subpath, toPage));
  // Written as a negated test so that a NaN stroke width throws too.
  if (!(style.strokeWidth <= kMaxCoordinate))
    throw SvgError("a stroke width lies beyond " + PointsText(kMaxCoordinate) + " points");

  // A count of exactly one gives kArtPath; any other count of subpaths gives kArtCompoundPath.
  const std::int16_t type = paths.size() == 1 ? kArtPath : kArtCompoundPath;
  Art& art =
      container ? New(type, kPlaceInsideOnTop, container) : New(type, kPlaceAboveAll, nullptr);
  if (type == kArtPath) {
    Path(art, paths.front(), outline.front().closed, style);
    return art;
  }
  Check(doc_.SetStyle(art, style), "the paint");
  // Members carry the compound path's paint too, so that they keep it when released.
  for (std::size_t i = 0; i < paths.size(); ++i)
    Path(New(kArtPath, kPlaceInsideOnTop, &art), paths[i], outline[i].closed, style);
  return art;
}

std::vector<PathSegment> ArtMaker::Segments(const Subpath& subpath, const Affine& toPage) {
  std::vector<PathSegment> segments;
  segments.reserve(subpath.points.size());
  for (const CurvePoint& p : subpath.points)
    segments.push_back(
        {OnPage(toPage, p.anchor), OnPage(toPage, p.in), OnPage(toPage, p.out), p.smooth ? 0 : 1});
  return segments;
}

void ArtMaker::Path(Art& path, const std::vector<PathSegment>& segments, bool closed,
                    const PathStyle& style) {
  // The segments are written starting at index 0.
  Check(doc_.SetSegments(path, 0, segments), "the segments");
  Check(doc_.SetClosed(path, closed), "the closed flag");
  Check(doc_.SetStyle(path, style), "the paint");
}

void ArtMaker::SetLook(Art& art, double opacity, bool hidden, bool locked) {
  // An opacity of exactly 1.0 makes no call at all; any other value is narrowed to float.
  if (opacity != 1.0) Check(doc_.SetOpacity(art, static_cast<float>(opacity)), "the opacity");
  if (hidden) Check(doc_.SetAttributes(art, kArtHidden, kArtHidden), "hiding");
  if (locked) Check(doc_.SetAttributes(art, kArtLocked, kArtLocked), "locking");
}

}  // namespace host::svg
