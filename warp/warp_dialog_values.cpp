/*
 * Moves values between the warp dialog's items and the WarpParams record, using the item table's
 * bindings. WarpDialogOf finds the record through the dialog's user data. Reading and writing walk
 * their order lists and skip IDs that have no row, and RefreshWarpPage reselects the stored page
 * by sending notifications.
 */
#include "warp/warp_dialog_values.h"

#include <algorithm>

#include "shell/item_values.h"
#include "shell/suite_slots.h"

namespace warp {
namespace {

// The page to show for currentPage; page 1 for any value that names no page.
const PageRow& PageFor(std::int32_t currentPage) {
  // currentPage 2 finds the Options row, while 0 or 7 name no page and fall back to page 1.
  const auto pages = WarpPages();
  const auto it = std::find_if(pages.begin(), pages.end(),
                               [&](const PageRow& row) { return row.page == currentPage; });
  return it == pages.end() ? pages.front() : *it;
}

// Passes the address of whichever field the binding names and null for the other, so the shell
// receives only the bound field's address.
void ReadItemValue(ItemRef item, const FieldBinding& value, WarpParams& params) {
  shell::ReadItemValue(item, value.kind,
                       {value.real ? &(params.*value.real) : nullptr,
                        value.word ? &(params.*value.word) : nullptr});
}

template <typename Move>
void ForEachBoundItem(DialogRef dialog, std::span<const std::int32_t> order, Move&& move) {
  for (const std::int32_t id : order) {
    if (const ItemRow* row = FindWarpItemRow(id)) move(ItemOf(dialog, id), row->value);
  }
}

}  // namespace

WarpDialog WarpDialogOf(ItemRef item) {
  const DialogRef dialog = shell::admItemSuite()->GetDialog(item);
  return {dialog, static_cast<WarpParams*>(shell::admDialogSuite()->GetUserData(dialog))};
}

ItemRef ItemOf(DialogRef dialog, std::int32_t id) {
  return shell::admDialogSuite()->GetItem(dialog, id);
}

// A side with no binding is written as zero.
void WriteItemValue(ItemRef item, const FieldBinding& value, const WarpParams& params) {
  shell::WriteItemValue(item, value.kind, value.real ? params.*value.real : 0.0f,
                        value.word ? params.*value.word : 0);
}

void ReadWarpDialog(DialogRef dialog, WarpParams& params) {
  ForEachBoundItem(dialog, WarpReadOrder(), [&](ItemRef item, const FieldBinding& value) {
    ReadItemValue(item, value, params);
  });
}

void WriteWarpDialog(DialogRef dialog, const WarpParams& params) {
  ForEachBoundItem(dialog, WarpWriteOrder(), [&](ItemRef item, const FieldBinding& value) {
    WriteItemValue(item, value, params);
  });
}

void RefreshWarpPage(DialogRef dialog, const WarpParams& params) {
  const PageRow& page = PageFor(params.currentPage);
  const AdmItemSuite& items = *shell::admItemSuite();
  // The first item's handler re-reads the dialog into the record; then the button's handler shows
  // the page and makes its label bold.
  items.SendNotify(ItemOf(dialog, page.firstNotified), kUserChangedNotifier);
  items.SendNotify(ItemOf(dialog, page.button), kUserChangedNotifier);
}

}  // namespace warp
