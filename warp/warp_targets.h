// The list of selected art the warp filter works on, kept in the globals between passes.
#pragma once

#include "api/base.h"

namespace warp {

// Gives the list up: disposes the handle and sets the count to -1.
void ReleaseWarpTargets();

}  // namespace warp
