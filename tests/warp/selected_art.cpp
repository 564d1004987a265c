/*
 * Builds test art straight into the host document: closed rectangle paths, optionally selected,
 * compound paths of them, and a reader for the segments of any art. Every document call passes
 * through Check, so a refused call throws instead of leaving half-built art behind unnoticed.
 */
#include "selected_art.h"

#include <stdexcept>

namespace warp_test {
namespace {

// Corners run bottom-left, bottom-right, top-right, top-left; each segment puts both handles on
// its anchor, so every edge is straight.
std::vector<PathSegment> RectangleSegments(const RealRect& box) {
  const RealPoint corners[] = {
      {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
  std::vector<PathSegment> segments;
  for (const RealPoint& p : corners) segments.push_back({p, p, p, 1});
  return segments;
}

void Check(Status status) {
  if (status != kStatusOk) throw std::runtime_error("the document refused the test art");
}

// paintOrder is taken relative to prep; with a null prep and kPlaceAboveAll the path goes above
// all other art.
host::Art& NewRectangle(host::Document& doc, const RealRect& box, std::int16_t paintOrder,
                        host::Art* prep) {
  host::Art* path = nullptr;
  Check(doc.NewArt(kArtPath, paintOrder, prep, &path));
  Check(doc.SetSegments(*path, 0, RectangleSegments(box)));
  Check(doc.SetClosed(*path, true));
  return *path;
}

// Depth first: the art's own segments come before those of its children, and the children are
// visited from bottom to top.
void CollectSegments(const host::Art& art, std::vector<PathSegment>& out) {
  out.insert(out.end(), art.Segments().begin(), art.Segments().end());
  for (const host::Art* member = art.Children().Bottom(); member; member = member->Above())
    CollectSegments(*member, out);
}

}  // namespace

ArtHandle AddRectangle(host::Document& doc, const RealRect& box) {
  return host::Document::HandleOf(NewRectangle(doc, box, kPlaceAboveAll, nullptr));
}

ArtHandle AddSelectedRectangle(host::Document& doc, const RealRect& box) {
  host::Art& path = NewRectangle(doc, box, kPlaceAboveAll, nullptr);
  Check(doc.SetAttributes(path, kArtSelected, kArtSelected));
  return host::Document::HandleOf(path);
}

ArtHandle AddSelectedCompoundPath(host::Document& doc, const std::vector<RealRect>& boxes) {
  host::Art* compound = nullptr;
  Check(doc.NewArt(kArtCompoundPath, kPlaceAboveAll, nullptr, &compound));
  // Each member is placed inside the compound on top, so later boxes sit above earlier ones and
  // are collected after them by SegmentsOf.
  for (const RealRect& box : boxes) NewRectangle(doc, box, kPlaceInsideOnTop, compound);
  Check(doc.SetAttributes(*compound, kArtSelected, kArtSelected));
  return host::Document::HandleOf(*compound);
}

std::vector<PathSegment> SegmentsOf(const host::Document& doc, ArtHandle art) {
  const host::Art* found = doc.FindArt(art);
  // A handle not found in the document throws rather than yielding an empty list.
  if (!found) throw std::runtime_error("the art is not in the document");
  std::vector<PathSegment> segments;
  CollectSegments(*found, segments);
  return segments;
}

}  // namespace warp_test
