#include "host/input/svg_color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "host/input/svg_color_names.h"
#include "host/input/svg_number.h"

namespace host::svg {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color FromRgb24(std::uint32_t rgb) {
  return {{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0}, 1.0};
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa" without the '#'.
std::optional<Color> FromHex(std::string_view digits) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const std::size_t width = n <= 4 ? 1 : 2;
  std::array<double, 4> channels{0.0, 0.0, 0.0, 1.0};
  for (std::size_t i = 0; i * width < n; ++i) {
    int value = 0;
    for (std::size_t k = 0; k < width; ++k) {
      const int digit = HexDigit(digits[i * width + k]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    channels[i] = (width == 1 ? value * 17 : value) / 255.0;
  }
  return Color{{channels[0], channels[1], channels[2]}, channels[3]};
}

// The arguments of rgb() or rgba(): three channels (0 to 255, or percentages) and an optional
// alpha (0 to 1, or a percentage), separated by commas or spaces, alpha also by '/'.
std::optional<Color> FromFunction(std::string_view arguments) {
  TextScanner scan(arguments);
  std::array<double, 4> values{0.0, 0.0, 0.0, 1.0};
  std::size_t count = 0;
  while (!scan.AtEnd()) {
    if (count == values.size()) return std::nullopt;
    if (count == 3) scan.Consume('/');
    const std::optional<double> number = scan.Number();
    if (!number) return std::nullopt;
    const double scale = count < 3 ? 255.0 : 1.0;
    values[count] = std::clamp(scan.Consume('%') ? *number / 100.0 : *number / scale, 0.0, 1.0);
    ++count;
    scan.SkipSeparator();
  }
  if (count < 3) return std::nullopt;
  return Color{{values[0], values[1], values[2]}, values[3]};
}

// The arguments of hsl() or hsla(): a hue in degrees (a number, or with "deg"), saturation and
// lightness as percentages, and an optional alpha (0 to 1, or a percentage), separated by
// commas or spaces, alpha also by '/'.
std::optional<Color> FromHsl(std::string_view arguments) {
  TextScanner scan(arguments);
  const std::optional<double> hue = scan.Number();
  if (!hue) return std::nullopt;
  if (scan.Peek() == 'd' && scan.Word() != "deg") return std::nullopt;
  std::array<double, 3> values{0.0, 0.0, 1.0};  // saturation, lightness, alpha
  std::size_t count = 0;
  scan.SkipSeparator();
  while (!scan.AtEnd()) {
    if (count == values.size()) return std::nullopt;
    if (count == 2) scan.Consume('/');
    const std::optional<double> number = scan.Number();
    const bool percent = number && scan.Consume('%');
    // Saturation and lightness are percentages; alpha may be either.
    if (!number || (count < 2 && !percent)) return std::nullopt;
    values[count++] = std::clamp(percent ? *number / 100.0 : *number, 0.0, 1.0);
    scan.SkipSeparator();
  }
  if (count < 2) return std::nullopt;
  // CSS Color's conversion: each channel from the hue turned by its own offset.
  const double h = std::fmod(std::fmod(*hue, 360.0) + 360.0, 360.0) / 30.0;
  const double s = values[0], l = values[1];
  const double a = s * std::min(l, 1.0 - l);
  const auto channel = [&](double n) {
    const double k = std::fmod(n + h, 12.0);
    return l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
  };
  return Color{{channel(0.0), channel(8.0), channel(4.0)}, values[2]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  text = TrimSpace(text);
  if (text.starts_with('#')) return FromHex(text.substr(1));
  const std::size_t open = text.find('(');
  if (open != std::string_view::npos) {
    const std::string name = AsciiLower(TrimSpace(text.substr(0, open)));
    if (!text.ends_with(')')) return std::nullopt;
    const std::string_view arguments = text.substr(open + 1, text.size() - open - 2);
    if (name == "rgb" || name == "rgba") return FromFunction(arguments);
    if (name == "hsl" || name == "hsla") return FromHsl(arguments);
    return std::nullopt;
  }
  const std::string name = AsciiLower(text);
  if (name == "transparent") return Color{{}, 0.0};
  if (const std::optional<std::uint32_t> rgb = NamedColor(name)) return FromRgb24(*rgb);
  return std::nullopt;
}

}  // namespace host::svg
