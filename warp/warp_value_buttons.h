// The small value buttons beside the values of the "Warp" page: with the pick modifier held,
// each takes its value from the mouse position over the document.
#pragma once

#include "api/dialog_suites.h"

namespace warp {

// Track procedure of items 90 to 93; answers 1 (handled).
int32_t API_CALL OnWarpValueButtonTrack(ItemRef item, TrackerRef tracker) noexcept;

}  // namespace warp
