// Makes the art of an SVG import in the document.
#pragma once

#include <cstdint>
#include <vector>

#include "host/document/document.h"
#include "host/input/svg_outline.h"
#include "host/input/svg_transform.h"

namespace host::svg {

// Each function throws SvgError when the document refuses the change, or a coordinate or a
// stroke width on the page would pass kMaxCoordinate; art goes on top of container's members, or of
// the current layer when container is null.
class ArtMaker {
 public:
  explicit ArtMaker(Document& document) : doc_(document) {}

  Art& Group(Art* container);
  // A path of outline's one subpath, or a compound path of a path per subpath (in their
  // order, the first at the bottom), mapped by toPage, painted with style. Every subpath
  // has at most Document::kMaxSegments anchors.
  Art& Shape(const Outline& outline, const Affine& toPage, const PathStyle& style, Art* container);
  void SetLook(Art& art, double opacity, bool hidden, bool locked = false);

 private:
  Art& New(std::int16_t type, std::int16_t paintOrder, Art* reference);
  static std::vector<PathSegment> Segments(const Subpath& subpath, const Affine& toPage);
  void Path(Art& path, const std::vector<PathSegment>& segments, bool closed,
            const PathStyle& style);

  Document& doc_;
};

}  // namespace host::svg
