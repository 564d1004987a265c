/*
 * Converts a ColorSpec to sRGB channels according to its kind, then prints the result as hex.
 * ToSrgb picks the conversion, FromInks handles the ink-based kinds, and HexColor turns each
 * channel into two hex digits.
 */
#include "host/output/srgb.h"

#include <algorithm>
#include <cmath>

namespace host::output {

namespace {

// Clamped to [0, 1]; NaN counts as 0.
float Unit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

Srgb FromInks(const float (&c)[4]) {
  const float white = 1.0f - Unit(c[3]);
  // Each channel is (1 - ink) times (1 - black), so ink 0.2 with black 0.5 gives 0.8 × 0.5 = 0.4.
  return {(1.0f - Unit(c[0])) * white, (1.0f - Unit(c[1])) * white, (1.0f - Unit(c[2])) * white};
}

}  // namespace

std::optional<Srgb> ToSrgb(const ColorSpec& color) {
  switch (color.kind) {
    case kColorGray: {
      const float v = 1.0f - Unit(color.c[0]);
      return Srgb{v, v, v};
    }
    case kColorFour:
    case kColorSpot:
      return FromInks(color.c);
    case kColorThree:
    case kColorPattern:
    case kColorGradient:
      return Srgb{Unit(color.c[0]), Unit(color.c[1]), Unit(color.c[2])};
    default:
      return std::nullopt;
  }
}

std::string HexColor(const Srgb& rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (float channel : rgb) {
    // Example: a channel of 0.5 becomes 127.5, which lround makes 128 and the two digits below
    // write as "80".
    const int v = static_cast<int>(std::lround(channel * 255.0f));
    text += kDigits[v >> 4];
    text += kDigits[v & 15];
  }
  return text;
}

}  // namespace host::output
