// The warp filter's modal dialog.
#pragma once

#include "api/dialog_suites.h"

namespace warp {

// Init proc of the dialog; the record is the dialog's user data.
Status API_CALL SetUpWarpDialog(DialogRef dialog) noexcept;

}  // namespace warp
