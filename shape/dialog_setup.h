// Building the shape dialog's items from their rows and filling its popup lists.
#pragma once

#include "api/dialog_suites.h"
#include "shape/shape_params.h"

namespace shape {

// Creates every item in the order of the item table, each with its settings, value and
// procedure; the items of pages 2 to 5 start hidden.
void CreateDialogItems(DialogRef dialog, const ShapeParams& params);

// Fills the popups in the order of the popup table and selects the entry of each one's field.
void FillPopups(DialogRef dialog, const ShapeParams& params);

}  // namespace shape
