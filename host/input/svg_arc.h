// Elliptical arcs as cubic Bézier curves, each at most a quarter turn, which keeps a curve
// within 0.03% of the radius of the true arc.
#pragma once

#include "host/input/svg_outline.h"

namespace host::svg {

// The arc of an ellipse (centre, radii, x axis turned by rotation radians) from angle start
// through sweep radians (positive turns from +x towards +y), drawn from the pen, which must
// be at the arc's start; end is the arc's end point, given so that it is met exactly.
void EllipseArc(OutlineBuilder& pen, Vec2 centre, Vec2 radii, double rotation, double start,
                double sweep, Vec2 end);

// SVG's arc command from the pen to `to`: radii, x axis rotation in degrees, and the flags that
// choose one of the four arcs. Zero radii draw a line, an arc ending where it starts draws
// nothing, and radii too small to reach `to` grow, keeping their ratio, until they just do.
void ArcTo(OutlineBuilder& pen, Vec2 radii, double rotationDegrees, bool largeArc, bool sweep,
           Vec2 to);

}  // namespace host::svg
