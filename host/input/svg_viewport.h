// The viewport an <svg> element sets up: its size, and the map of its content onto it.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "host/input/svg_transform.h"
#include "host/input/svg_units.h"

namespace host::svg {

struct ViewportSetup {
  // In the units around the element; nullopt for an outermost <svg> that gives neither a
  // width and height nor a viewBox.
  std::optional<Viewport> size;
  // Content units to the units around the element: the viewBox onto the viewport, at x, y for
  // a nested <svg>.
  Affine toOuter;
  // What percentages in the content refer to.
  Viewport content;
  std::vector<std::string> problems;  // attributes ignored, and why
};

// For the outermost <svg> (outer = nullopt) a missing width or height follows from the
// viewBox, keeping its aspect; for a nested one it is 100% of outer. fallback is what
// percentages refer to when the element sets no size.
ViewportSetup ReadViewport(const pugi::xml_node& svg, const std::optional<Viewport>& outer,
                           const Viewport& fallback);

}  // namespace host::svg
