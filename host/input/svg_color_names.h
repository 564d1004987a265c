// The named colours of CSS, which SVG shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host::svg {

// 0xRRGGBB of a colour name in lower case ("steelblue"); nullopt for an unknown name.
std::optional<std::uint32_t> NamedColor(std::string_view lowerCaseName);

}  // namespace host::svg
