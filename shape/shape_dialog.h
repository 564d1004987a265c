// The shape filter's modal dialog.
#pragma once

#include "api/dialog_suites.h"

namespace shape {

// Init proc of the dialog; the record is the dialog's user data.
Status API_CALL SetUpShapeDialog(DialogRef dialog) noexcept;

}  // namespace shape
