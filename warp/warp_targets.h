// The list of selected art the warp filter works on, kept in the globals between passes:
// collected when the dialog opens (or by the first pass that finds none) and given up at the
// end of Go, on Cancel and by any failure inside a pass.
#pragma once

#include <span>

#include "api/base.h"

namespace warp {

// Asks the host for the selected art of the eight warpable kinds. Members of a selected
// compound path are nulled out, so that the compound path is warped once as a whole.
// Returns 0 or a host status; without a list afterwards the count is -1.
Status CollectWarpTargets();
// Gives the list up: disposes the handle and sets the count to -1.
void ReleaseWarpTargets();
// False while the count is -1 (no list).
bool HoldsWarpTargets();
// The entries of the list (some may be null); empty while no list is held.
std::span<ArtHandle> WarpTargets();

}  // namespace warp
