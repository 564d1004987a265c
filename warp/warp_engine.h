// The warp engine: one preview pass (runFromGo 0) or the Go pass (runFromGo 1). Each selected
// object is enveloped on its bounding box, warped and expanded, repeatCount times.
#pragma once

#include "api/base.h"
#include "warp/warp_params.h"

namespace warp {

// Returns 0 or the status that ended the pass; no status is ever shown to the user.
Status ApplyWarp(WarpParams& params);

}  // namespace warp
