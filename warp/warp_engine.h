// The warp engine: one preview pass (runFromGo 0) or the Go pass (runFromGo 1).
#pragma once

#include "api/base.h"
#include "warp/warp_params.h"

namespace warp {

Status ApplyWarp(WarpParams& params);

}  // namespace warp
