// Affine maps of the SVG reader and the transform attribute.
#pragma once

#include <optional>
#include <string_view>

#include "host/geometry/affine.h"
#include "host/geometry/vec2.h"

namespace host::svg {

using geometry::Affine;
using geometry::Vec2;

Affine Translation(double x, double y);
Affine Scaling(double x, double y);

// A transform list ("translate(10 20) rotate(45, 5 5) skewX(10)"): matrix, translate, scale,
// rotate (degrees, about an optional centre), skewX, skewY, separated by white space or
// commas; the first in the list applies last, as in SVG. nullopt when malformed.
std::optional<Affine> ParseTransform(std::string_view text);

}  // namespace host::svg
