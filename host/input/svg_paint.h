// The document's paint for a styled SVG element, and the flat colour of a paint server.
#pragma once

#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "api/records.h"
#include "host/input/svg_style.h"

namespace host::svg {

// Fill and stroke as RGB colours, the stroke width scaled by lineScale (the length scale of
// the element's map to the page). A stroke of width 0 is no stroke.
PathStyle ToPathStyle(const InheritedStyle& style, double lineScale);

// The document keeps one opacity per object: the element's opacity times that of its fill
// (or, when it has none, of its stroke). Fill and stroke opacities that differ are noted.
double PathOpacity(const ElementStyle& style, std::vector<std::string>& problems);

// The colour that stands for a gradient: its first stop's, taken from the gradient it refers
// to (href) when it has no stops of its own. nullopt for a pattern or a gradient without stops.
// find answers the element with an id, or an empty node; sheet styles the stops.
std::optional<Rgb> ServerFlatColor(pugi::xml_node server,
                                   const std::function<pugi::xml_node(std::string_view)>& find,
                                   const StyleSheet& sheet);

}  // namespace host::svg
