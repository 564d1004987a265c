// How every procedure of the shape dialog finds what it works on: the item's dialog, and the
// ShapeParams record that Get Parameters handed to the dialog as its user data.
#pragma once

#include <cstdint>

#include "api/dialog_suites.h"
#include "shape/shape_params.h"

namespace shape {

struct DialogRecord {
  DialogRef dialog = nullptr;
  ShapeParams* params = nullptr;  // null when the dialog carries no record
};

DialogRecord RecordOf(ItemRef item);

// The dialog's item with this ID (null when it has none).
ItemRef ItemOf(DialogRef dialog, std::int32_t id);

}  // namespace shape
