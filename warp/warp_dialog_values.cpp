#include "warp/warp_dialog_values.h"

#include <algorithm>

#include "shell/suite_slots.h"

namespace warp {
namespace {

// The page to show for currentPage; page 1 for any value that names no page.
const PageRow& PageFor(std::int32_t currentPage) {
  const auto pages = WarpPages();
  const auto it = std::find_if(pages.begin(), pages.end(),
                               [&](const PageRow& row) { return row.page == currentPage; });
  return it == pages.end() ? pages.front() : *it;
}

void SelectEntryAt(ItemRef popup, std::int32_t index) {
  const ListRef list = shell::admItemSuite()->GetList(popup);
  // A record index outside the list leaves the popup without a selection.
  if (const EntryRef entry = shell::admListSuite()->IndexEntry(list, index))
    shell::admEntrySuite()->Select(entry, 1);
}

void ReadItemValue(ItemRef item, const FieldBinding& value, WarpParams& params) {
  const AdmItemSuite& items = *shell::admItemSuite();
  switch (value.kind) {
    case ValueKind::Boolean:
      params.*value.word = items.GetBooleanValue(item);
      break;
    case ValueKind::Integer:
      params.*value.word = items.GetIntegerValue(item);
      break;
    case ValueKind::Real:
      params.*value.real = items.GetFloatValue(item);
      break;
    case ValueKind::PopupEntry:
      // Without an active entry (the record held an index outside the list) the record
      // keeps its value, which the engine then takes as it is.
      if (const EntryRef entry = shell::admListSuite()->GetActiveEntry(items.GetList(item)))
        params.*value.word = shell::admEntrySuite()->GetID(entry);
      break;
    case ValueKind::None:
      break;
  }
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

void WriteItemValue(ItemRef item, const FieldBinding& value, const WarpParams& params) {
  const AdmItemSuite& items = *shell::admItemSuite();
  switch (value.kind) {
    case ValueKind::Boolean:
      items.SetBooleanValue(item, params.*value.word != 0);
      break;
    case ValueKind::Integer:
      items.SetIntegerValue(item, params.*value.word);
      break;
    case ValueKind::Real:
      items.SetFloatValue(item, params.*value.real);
      break;
    case ValueKind::PopupEntry:
      SelectEntryAt(item, params.*value.word);
      break;
    case ValueKind::None:
      break;
  }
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
  items.SendNotify(ItemOf(dialog, page.firstNotified), kUserChangedNotifier);
  items.SendNotify(ItemOf(dialog, page.button), kUserChangedNotifier);
}

}  // namespace warp
