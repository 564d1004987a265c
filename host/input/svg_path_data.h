// Path data (the d attribute) read into an outline.
#pragma once

#include <string>
#include <string_view>

#include "host/input/svg_outline.h"

namespace host::svg {

struct PathData {
  Outline outline;
  std::string error;  // the first error in the data, empty when there was none
};

// Every command (M L H V C S Q T A Z, absolute in upper case, relative in lower case) with
// implicit repeats; quadratic curves and arcs become cubic ones. As SVG does, the path is
// drawn up to the first error in its data, which is reported. Numbers out of range throw
// SvgError, and so does spending the last of the budget.
PathData ReadPathData(std::string_view d, SegmentBudget& budget);

}  // namespace host::svg
