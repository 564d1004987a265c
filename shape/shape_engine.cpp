#include "shape/shape_engine.h"

#include "shell/suite_slots.h"

namespace shape {

Status RunShapeEngine(ShapeParams& params) {
  // After OK with Preview on, the last preview's shapes are the result of Go.
  if (params.runFromGo && params.previewActive) {
    params.previewActive = 0;
    return kStatusOk;
  }
  if (!shell::undoSuite()) return kStatusSuiteNotFound;
  return shell::undoSuite()->UndoChanges();
}

}  // namespace shape
