/*
 * Set-up procedure that creates no items and always returns kStatusOk.
 */
#include "warp/warp_dialog.h"

namespace warp {

Status API_CALL SetUpWarpDialog(DialogRef) noexcept { return kStatusOk; }

}  // namespace warp
