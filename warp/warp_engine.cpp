#include "warp/warp_engine.h"

#include "shell/suite_slots.h"
#include "warp/warp_targets.h"

namespace warp {

Status ApplyWarp(WarpParams& params) {
  // After OK with Preview on, the last preview is the result of Go.
  if (params.runFromGo && params.previewActive) {
    params.previewActive = 0;
    ReleaseWarpTargets();
    return kStatusOk;
  }
  if (!shell::undoSuite()) return kStatusSuiteNotFound;
  if (Status s = shell::undoSuite()->UndoChanges()) {
    ReleaseWarpTargets();
    return s;
  }
  if (params.runFromGo) ReleaseWarpTargets();
  return kStatusOk;
}

}  // namespace warp
