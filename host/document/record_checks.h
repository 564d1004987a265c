// Checks of the records plug-ins hand to the host: a record that fails is refused whole, so
// that nothing non-finite or out of range ever enters the document.
#pragma once

#include "api/records.h"

namespace host {

bool IsFinite(const RealPoint& p);
bool IsFinite(const PathSegment& s);
bool IsFinite(const RealMatrix& m);

// A known kind (kColorGray to kColorNone) with finite components. Components outside 0 to 1
// are kept: plug-ins may compute them, and they are clamped only where a colour is shown.
bool IsValidColor(const ColorSpec& color);

// Valid colours, a finite stroke width of at least 0, a known cap and join, and a finite miter
// limit of at least 1.
bool IsValidStyle(const PathStyle& style);

// Option bits 0 to 2 only and a fidelity of 0 to 100.
bool IsValidOptions(const EnvelopeOptions& options);

}  // namespace host
