// Affine maps of the plane, in double precision: SVG's matrix(a b c d e f).
#pragma once

#include "host/geometry/vec2.h"

namespace host::geometry {

// Maps (x, y) to (a x + c y + e, b x + d y + f). The default is the identity.
struct Affine {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // How the map scales lengths on average: the square root of its area factor. Stroke widths
  // scale by it (exactly, for maps that scale every direction alike).
  double LengthScale() const;
  friend bool operator==(const Affine&, const Affine&) = default;
};

// The map that applies inner first, then outer.
Affine operator*(const Affine& outer, const Affine& inner);

// The map that undoes m; the identity for a map that flattens the plane (which undoes nothing).
Affine Inverse(const Affine& m);

}  // namespace host::geometry
