// Sketch copies: sketchRepeats copies of the shape above all art, shifted as a whole or
// coordinate by coordinate, stroked only, in the colour that sketchColorMode chooses.
#pragma once

#include "api/base.h"
#include "shape/shape_params.h"

namespace shape {

Status MakeSketchCopies(ArtHandle path, const ShapeParams& p, std::int32_t swatchCount);

}  // namespace shape
