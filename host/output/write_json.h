// The document as JSON, in the stable layout of FORMAT.md beside this file.
#pragma once

#include <ostream>

#include "host/document/document.h"
#include "host/output/number_text.h"

namespace host {

// Streams the document; the same document always gives the same bytes. Lengths in points
// (coordinates, page size, stroke widths, envelope boxes) are printed in `format`; every other
// real exactly.
void WriteJson(const Document& doc, std::ostream& out, const output::NumberFormat& format = {});

}  // namespace host
