// The outlines of SVG's drawing elements: path and the basic shapes.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>

#include "host/input/svg_outline.h"
#include "host/input/svg_units.h"

namespace host::svg {

struct ShapeOutline {
  Outline outline;      // in the element's user units
  std::string problem;  // why less is drawn than written, or nothing; empty when all is well
  bool fillable = true;  // false for a line, which has no inside: its fill is never painted
};

// The outline of a path, rect (rounded by rx and ry), circle, ellipse, line, polyline or
// polygon element; nullopt for any other element. An attribute that is not a length makes
// the whole outline empty, with the problem named. Percentages refer to viewport.
std::optional<ShapeOutline> ReadShape(const pugi::xml_node& element, const Viewport& viewport,
                                      SegmentBudget& budget);

}  // namespace host::svg
