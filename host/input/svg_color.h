// Colour values of SVG paint: "#rgb", "#rrggbb" (with an optional alpha digit or pair),
// rgb(), rgba(), hsl(), hsla(), and the CSS colour names.
#pragma once

#include <optional>
#include <string_view>

namespace host::svg {

struct Rgb {
  double r = 0.0, g = 0.0, b = 0.0;  // 0 to 1
};

struct Color {
  Rgb rgb;
  double alpha = 1.0;  // 0 to 1
};

// The colour the text names, case-insensitive, white space around it allowed; "transparent"
// is black with alpha 0. nullopt for anything else (none, url(), currentColor included).
std::optional<Color> ParseColor(std::string_view text);

}  // namespace host::svg
