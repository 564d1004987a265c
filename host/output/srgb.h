// Colours of every kind as the sRGB a screen shows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "api/records.h"

namespace host::output {

// Red, green and blue in [0, 1].
using Srgb = std::array<float, 3>;

// Gray (an ink value: 0 white, 1 black), four-colour and spot colours (by their four-colour
// components, naively: channel = (1 - ink)(1 - black)), three-colour as it is, patterns and
// gradients by the flat colour their components 0 to 2 hold; components are clamped to
// [0, 1]. No colour for kColorNone or an unknown kind.
std::optional<Srgb> ToSrgb(const ColorSpec& color);

// "#rrggbb", each channel rounded to 8 bits.
std::string HexColor(const Srgb& rgb);

}  // namespace host::output
