// The general entities an SVG file declares in its DOCTYPE (drawing programs declare their
// namespaces and sometimes colours there), expanded before the XML is parsed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::svg {

// The text with each reference to an internal general entity of its DOCTYPE's internal subset
// replaced by the entity's value, once: references inside a value are not expanded again, so
// that a file cannot multiply itself. nullopt when the file declares no such entity. Throws
// SvgError when the expanded text would pass kMaxFileBytes.
std::optional<std::string> ExpandEntities(std::string_view text);

}  // namespace host::svg
