// The random paint switches applied to a finished shape, and its random art style.
#pragma once

#include <cstdint>

#include "api/base.h"
#include "shape/shape_params.h"

namespace shape {

struct Palette {
  std::int32_t swatchCount;
  std::int32_t styleCount;
};

// Each switch that is on reads the path's style, changes it and writes it back, in a fixed
// order. Ends with the random art style; 0 or the failing status of the style calls.
Status PaintShape(ArtHandle path, const ShapeParams& p, const Palette& palette);

}  // namespace shape
