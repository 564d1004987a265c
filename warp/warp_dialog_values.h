// Moving the record between the warp dialog's items, and the steps every warp dialog
// procedure shares: finding its dialog and record, and refreshing the current page.
#pragma once

#include <cstdint>

#include "api/dialog_suites.h"
#include "warp/warp_dialog_items.h"
#include "warp/warp_params.h"

namespace warp {

// The dialog of an item and the record in the dialog's user data (null when it has none).
struct WarpDialog {
  DialogRef dialog;
  WarpParams* params;
};
WarpDialog WarpDialogOf(ItemRef item);

ItemRef ItemOf(DialogRef dialog, std::int32_t id);

// Writes the record field of the binding into the item (nothing for an unbound item).
void WriteItemValue(ItemRef item, const FieldBinding& value, const WarpParams& params);

// The items of the read order into the record.
void ReadWarpDialog(DialogRef dialog, WarpParams& params);
// The record into the items of the write order.
void WriteWarpDialog(DialogRef dialog, const WarpParams& params);
// Notifies the current page's first item (which re-reads the dialog and previews) and then
// its page button (which shows the page again).
void RefreshWarpPage(DialogRef dialog, const WarpParams& params);

}  // namespace warp
