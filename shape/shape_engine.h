// The shape engine: turns a ShapeParams record into artwork in the current document.
#pragma once

#include "api/base.h"
#include "shape/shape_params.h"

namespace shape {

// Runs for every preview (runFromGo 0) and for Go (runFromGo 1). The only field it writes is
// previewActive. Returns 0 or the first failing status of a host call it tests.
Status RunShapeEngine(ShapeParams& params);

}  // namespace shape
