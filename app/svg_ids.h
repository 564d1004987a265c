// Ids made unique when several SVG documents are put into one (the cells of a sheet).
#pragma once

#include <string>
#include <string_view>

namespace app {

// The content of the outermost <svg> of `svg` with every id given `prefix`, and every
// reference to one of them (href="#id", xlink:href="#id", url(#id) in any attribute)
// following it. Empty when svg is not well-formed.
std::string ContentWithPrefixedIds(std::string_view svg, std::string_view prefix);

}  // namespace app
