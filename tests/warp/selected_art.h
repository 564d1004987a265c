// Art drawn straight into the host's document and selected, as a user leaves it before
// choosing the filter.
#pragma once

#include <vector>

#include "api/records.h"
#include "host/document/document.h"

namespace warp_test {

// A closed rectangle path above all art of the current layer, selected.
ArtHandle AddSelectedRectangle(host::Document& doc, const RealRect& box);
// A compound path of closed rectangles above all art, selected as a whole; its member paths
// follow it in the list the host reports.
ArtHandle AddSelectedCompoundPath(host::Document& doc, const std::vector<RealRect>& boxes);
// A rectangle path that is not selected.
ArtHandle AddRectangle(host::Document& doc, const RealRect& box);

// The anchors and handles of a path, or of every member path of a compound path in turn.
std::vector<PathSegment> SegmentsOf(const host::Document& doc, ArtHandle art);

}  // namespace warp_test
