// Affine maps of the SVG reader and the transform attribute.
#pragma once

#include <optional>
#include <string_view>

#include "host/geometry/vec2.h"

namespace host::svg {

using geometry::Vec2;

// Maps (x, y) to (a x + c y + e, b x + d y + f), SVG's matrix(a b c d e f).
struct Affine {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // How the map scales lengths on average: the square root of its area factor. Stroke widths
  // scale by it (exactly, for maps that scale every direction alike).
  double LengthScale() const;
};

// The map that applies inner first, then outer.
Affine operator*(const Affine& outer, const Affine& inner);

Affine Translation(double x, double y);
Affine Scaling(double x, double y);

// A transform list ("translate(10 20) rotate(45, 5 5) skewX(10)"): matrix, translate, scale,
// rotate (degrees, about an optional centre), skewX, skewY, separated by white space or
// commas; the first in the list applies last, as in SVG. nullopt when malformed.
std::optional<Affine> ParseTransform(std::string_view text);

}  // namespace host::svg
