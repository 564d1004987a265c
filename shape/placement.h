// Where each shape goes, and how it is turned and scaled.
#pragma once

#include "api/records.h"
#include "shape/run_constants.h"
#include "shape/shape_params.h"

namespace shape {

// The shape's centre by placementMode, drawing what the mode needs.
RealPoint PlaceCentre(const ShapeParams& p, float pageWidth, float pageHeight);

// Turns and scales the path about the centre of its bounds by the record's rotation and scale.
Status ApplyBaseTransform(ArtHandle path, const RunConstants& c);

// The random turn, scale, scale jitter and offset jitter, each when its switch is on.
Status ApplyRandomTransforms(ArtHandle path, const ShapeParams& p);

}  // namespace shape
