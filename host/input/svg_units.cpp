/*
 * Converts SVG length text to user units through a unit table in which an inch is 72 units, parses
 * viewBox attributes, and builds the viewBox-to-viewport matrix from preserveAspectRatio by way of
 * ParseAlignment. Percentages are resolved only when the caller supplies a viewport.
 */
#include "host/input/svg_units.h"

#include <algorithm>
#include <cmath>

#include "host/input/svg_number.h"

namespace host::svg {

namespace {

struct UnitRow {
  std::string_view name;
  double userUnits;
};

// Each row scales a number in that unit to user units: "10mm" is 10 × 72 / 25.4 ≈ 28.35, and a
// bare number or px counts as 1.
constexpr UnitRow kUnits[] = {
    {"", 1.0},    {"px", 1.0},         {"pt", 1.0},         {"pc", 12.0},
    {"in", 72.0}, {"mm", 72.0 / 25.4}, {"cm", 72.0 / 2.54},
};

// Where the viewBox's range goes within the viewport along one axis: 0 min, 0.5 mid, 1 max.
struct Alignment {
  double x = 0.5, y = 0.5;
  bool none = false;   // stretch each axis on its own
  bool slice = false;  // cover the viewport rather than fit inside it
};

Alignment ParseAlignment(std::string_view text) {
  TextScanner scan(text);
  std::string_view word = scan.Word();
  if (word == "defer") word = scan.Word();
  Alignment alignment;
  if (word == "none") {
    alignment.none = true;
    return alignment;
  }
  static constexpr std::string_view kPlaces[] = {"Min", "Mid", "Max"};
  // An alignment word such as "xMidYMax" is eight characters with 'x' first and 'Y' fifth; any
  // other shape leaves the default of mid, mid and meet.
  if (word.size() != 8 || word[0] != 'x' || word[4] != 'Y') return alignment;
  const auto place = [](std::string_view p) {
    const auto* found = std::ranges::find(kPlaces, p);
    // A place's index times 0.5 gives Min 0, Mid 0.5, Max 1; an unknown three-letter place such as
    // "Foo" falls back to 0.5.
    return found == std::end(kPlaces) ? 0.5 : (found - std::begin(kPlaces)) * 0.5;
  };
  alignment.x = place(word.substr(1, 3));
  alignment.y = place(word.substr(5, 3));
  // Only the word "slice" chooses covering; a missing or different word keeps meet.
  alignment.slice = scan.Word() == "slice";
  return alignment;
}

}  // namespace

std::optional<double> ParseLength(std::string_view text, Axis axis,
                                  const std::optional<Viewport>& viewport) {
  TextScanner scan(text);
  const std::optional<double> number = scan.Number();
  if (!number) return std::nullopt;
  if (scan.Consume('%')) {
    if (!viewport || !scan.AtEnd()) return std::nullopt;
    const double w = viewport->width, h = viewport->height;
    const double base = axis == Axis::kX   ? w
                        : axis == Axis::kY ? h
                                           : std::sqrt((w * w + h * h) / 2.0);
    return *number / 100.0 * base;
  }
  const std::string_view unit = scan.Word();
  // Text after the unit, as in "10px x", rejects the length, and a unit missing from the table,
  // such as em, returns nullopt at the next check.
  if (!scan.AtEnd()) return std::nullopt;
  const auto* row = std::ranges::find(kUnits, unit, &UnitRow::name);
  if (row == std::end(kUnits)) return std::nullopt;
  return *number * row->userUnits;
}

std::optional<ViewBox> ParseViewBox(std::string_view text) {
  TextScanner scan(text);
  double v[4];
  for (double& value : v) {
    const std::optional<double> number = scan.Number();
    if (!number) return std::nullopt;
    value = *number;
    scan.SkipSeparator();
  }
  // Writing the test as !(v > 0) also rejects a NaN width or height, which a plain v <= 0 would
  // let through.
  if (!scan.AtEnd() || !(v[2] > 0.0) || !(v[3] > 0.0)) return std::nullopt;
  return ViewBox{v[0], v[1], v[2], v[3]};
}

Affine ViewBoxTransform(const ViewBox& box, double width, double height,
                        std::string_view preserveAspectRatio) {
  const Alignment align = ParseAlignment(preserveAspectRatio);
  double sx = width / box.width, sy = height / box.height;
  // Meet takes the smaller scale so the whole box fits: a 100 × 50 box in 200 × 200 gives sx 2 and
  // sy 4, meet uses 2, and with a box at the origin ty = (200 − 100) × 0.5 = 50 centres it
  // vertically.
  if (!align.none) sx = sy = align.slice ? std::max(sx, sy) : std::min(sx, sy);
  const double tx = (width - box.width * sx) * align.x - box.x * sx;
  const double ty = (height - box.height * sy) * align.y - box.y * sy;
  return {sx, 0.0, 0.0, sy, tx, ty};
}

}  // namespace host::svg
