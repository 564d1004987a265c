/*
 * Parses an SVG transform list into one Affine: each name(arguments) call is read with
 * TextScanner, turned into a matrix by Function, and multiplied onto the right of the running
 * result, so the leftmost function is the last to act on a point. Any malformed call makes the
 * whole list nullopt.
 */
#include "host/input/svg_transform.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "host/input/svg_number.h"

namespace host::svg {

Affine Translation(double x, double y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
Affine Scaling(double x, double y) { return {x, 0.0, 0.0, y, 0.0, 0.0}; }

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

Affine Rotation(double degrees) {
  const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  // The six values are in the order of matrix(a b c d e f), as in the matrix case of Function, so
  // this is rotate's matrix with no translation.
  return {c, s, -s, c, 0.0, 0.0};
}

// One transform function by name and arguments; nullopt for an unknown name or a wrong
// number of arguments.
std::optional<Affine> Function(std::string_view name, const std::vector<double>& v) {
  const std::size_t n = v.size();
  if (name == "matrix" && n == 6) return Affine{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && (n == 1 || n == 2)) return Translation(v[0], n == 2 ? v[1] : 0.0);
  if (name == "scale" && (n == 1 || n == 2)) return Scaling(v[0], n == 2 ? v[1] : v[0]);
  if (name == "rotate" && n == 1) return Rotation(v[0]);
  // Turning about a centre moves it to the origin, rotates, and moves it back; for rotate(90, 5,
  // 5) the point (5, 5) stays where it is.
  if (name == "rotate" && n == 3)
    return Translation(v[1], v[2]) * Rotation(v[0]) * Translation(-v[1], -v[2]);
  // In matrix order the third value multiplies y into x, so skewX(45) maps (0, 1) to (1, 1).
  if (name == "skewX" && n == 1) return Affine{1.0, 0.0, std::tan(Radians(v[0])), 1.0, 0.0, 0.0};
  if (name == "skewY" && n == 1) return Affine{1.0, std::tan(Radians(v[0])), 0.0, 1.0, 0.0, 0.0};
  return std::nullopt;
}

}  // namespace

std::optional<Affine> ParseTransform(std::string_view text) {
  TextScanner scan(text);
  // An empty list never enters the loop and returns this default-constructed Affine.
  Affine result;
  std::vector<double> arguments;
  while (!scan.AtEnd()) {
    const std::string_view name = scan.Word();
    if (name.empty() || !scan.Consume('(')) return std::nullopt;
    arguments.clear();
    while (const std::optional<double> value = scan.Number()) {
      arguments.push_back(*value);
      scan.SkipSeparator();
    }
    if (!scan.Consume(')')) return std::nullopt;
    const std::optional<Affine> step = Function(name, arguments);
    if (!step) return std::nullopt;
    // Multiplying on the right makes later functions act first: in "translate(10 0) scale(2)", x =
    // 1 is scaled to 2 and then moved to 12.
    result = result * *step;
    scan.SkipSeparator();
  }
  return result;
}

}  // namespace host::svg
