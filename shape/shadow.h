// The drop shadow: a copy just below the shape, in the shadow colour of the document's
// colour model, moved 20 points right and 20 down, with random offset, opacity and height.
#pragma once

#include "api/base.h"
#include "shape/shape_params.h"

namespace shape {

Status MakeDropShadow(ArtHandle path, const ShapeParams& p);

}  // namespace shape
