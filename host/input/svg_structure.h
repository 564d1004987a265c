// The first pass over a parsed SVG file: bounds on its size and depth, and its ids.
#pragma once

#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>

#include "host/input/svg_diagnostics.h"

namespace host::svg {

// The first element of each id, for references (paint servers).
using IdIndex = std::unordered_map<std::string_view, pugi::xml_node>;

// Walks every node under root without recursion, however deep the file, so that a later,
// recursive pass can rely on the bounds: throws SvgError past kMaxElements elements (comments
// counted among them) or past kMaxDepth levels of nesting, naming the line where the walk
// stopped.
IdIndex IndexElements(const pugi::xml_node& root, const LineIndex& lines);

}  // namespace host::svg
