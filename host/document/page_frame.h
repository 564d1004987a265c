// How the page is written as the outermost <svg>: its width, height and viewBox as text, with
// their units, and the map of the document's page points onto the file's user units.
#pragma once

#include <string>

namespace host {

struct PageFrame {
  // Attribute texts, written as they are; an empty text is an attribute left out.
  std::string width, height, viewBox, preserveAspectRatio;
  // Page points (y up) to user units (y down): (x, y) -> (a x + c y + e, b x + d y + f).
  double a = 1.0, b = 0.0, c = 0.0, d = -1.0, e = 0.0, f = 0.0;
};

}  // namespace host
