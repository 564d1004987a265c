// The set-up procedure of the warp filter's modal dialog: builds every item on the empty
// template, fills the popups, collects the art to warp and shows the stored page.
#pragma once

#include "api/dialog_suites.h"

namespace warp {

// Init proc of the dialog; the record is the dialog's user data. Answers 0.
Status API_CALL SetUpWarpDialog(DialogRef dialog) noexcept;

}  // namespace warp
