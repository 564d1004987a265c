// Bounds of art as it is shown.
#pragma once

#include <optional>

#include "api/records.h"
#include "host/document/art.h"

namespace host {

// Tight bounds of the curves of art (closing segments included, control points that lie off
// the curves not): the union over the paths of groups and compound paths, and for an envelope
// the bounds of its members as warped. Empty when there is no anchor at all.
std::optional<RealRect> ArtBounds(const Art& art);

}  // namespace host
