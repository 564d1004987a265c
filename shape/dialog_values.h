// The shape dialog's items and the record kept in step: reading the items into the record,
// writing the record into the items, and greying the items that do not apply.
#pragma once

#include <cstdint>

#include "api/dialog_suites.h"
#include "shape/dialog_items.h"
#include "shape/shape_params.h"

namespace shape {

// One item's value from or into its field, by the item's kind. A popup with no chosen entry
// leaves its field as it is; a field that names no entry leaves the popup as it is.
void ReadItemValue(ItemRef item, const ItemRow& row, ShapeParams& params);
void WriteItemValue(ItemRef item, const ItemRow& row, const ShapeParams& params);

// Items are read and written in the order of the item table.

// Every value item into its field, whichever page shows it; not the Preview check box.
void ReadDialog(DialogRef dialog, ShapeParams& params);
// The Preview check box into `preview`.
void ReadPreview(DialogRef dialog, ShapeParams& params);

// The full form ends with the four popups. The short form leaves out the interpolation
// amounts (51, 52) and the popups, which the variation buttons never change. Neither form
// writes the zoom (50) or the preset popup (65).
enum class WriteForm { kFull, kShort };
void WriteDialog(DialogRef dialog, const ShapeParams& params, WriteForm form);

// Enables or disables the items that depend on other settings.
void UpdateEnabling(DialogRef dialog, const ShapeParams& params);

}  // namespace shape
