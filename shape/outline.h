// The geometry of one shape: a closed path through up to eight smooth anchors, four outer
// points on the axes through the centre and four core points between them, each with its
// handles on the tangent of the circle about the centre through the anchor.
#pragma once

#include <optional>
#include <vector>

#include "api/records.h"
#include "shape/run_constants.h"
#include "shape/shape_params.h"

namespace shape {

// Draws the shape's radii, (under randomCreatePoints) its create flags and its core angles.
void DrawOutlineValues(const ShapeParams& p, const RunConstants& c, ShapeValues& v);

// Sets the outer and core interpolation targets for the shape's centre on a W x H page.
void ComputeTargets(const ShapeParams& p, ShapeValues& v, float pageWidth, float pageHeight);

// The segments of the created points in path order (outer 1, core 1, outer 2, ... core 4).
std::vector<PathSegment> OutlineSegments(const ShapeParams& p, const RunConstants& c,
                                         const ShapeValues& v);

// Appends the segments to the empty path and closes it; 0 or the failing host status.
Status EmitOutline(ArtHandle path, const ShapeParams& p, const RunConstants& c,
                   const ShapeValues& v);

}  // namespace shape
