// Which of two pieces of art the document paints first.
#pragma once

#include "host/document/art.h"
#include "host/document/document.h"

namespace host {

// True when a is painted before b (both in the document's layers); neither may lie within the
// other.
bool PaintedBefore(const Document& doc, const Art& a, const Art& b);

}  // namespace host
