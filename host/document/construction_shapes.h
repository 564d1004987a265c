// The closed construction shapes of the shape construction services, as path segments.
// Both run counter-clockwise (y up); reversed, they run clockwise from the same first point.
#pragma once

#include <vector>

#include "api/records.h"

namespace host {

// Four corner points: top-left, bottom-left, bottom-right, top-right.
std::vector<PathSegment> CenteredRectangle(float centerX, float centerY, float width, float height,
                                           bool reversed);

// The ellipse inscribed in the same rectangle: four smooth points, top, left, bottom, right,
// with handles of the usual quarter-circle length (4/3)(sqrt 2 - 1) times the radius.
std::vector<PathSegment> CenteredEllipse(float centerX, float centerY, float width, float height,
                                         bool reversed);

}  // namespace host
