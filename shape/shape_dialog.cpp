#include "shape/shape_dialog.h"

namespace shape {

Status API_CALL SetUpShapeDialog(DialogRef) noexcept { return kStatusOk; }

}  // namespace shape
