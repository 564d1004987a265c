#include "warp/warp_dialog_setup.h"

#include "shell/dialog_window.h"
#include "shell/suite_slots.h"
#include "warp/warp_dialog_items.h"
#include "warp/warp_dialog_values.h"
#include "warp/warp_targets.h"

namespace warp {
namespace {

constexpr std::int32_t kDialogWidth = 350;
constexpr std::int32_t kDialogHeight = 300;

void ApplySpinFormat(ItemRef item, const SpinFormat& format) {
  const AdmItemSuite& items = *shell::admItemSuite();
  items.SetUnits(item, kUnitsNone);
  if (format.real) {
    items.SetMinFloatValue(item, format.min);
    items.SetMaxFloatValue(item, format.max);
    items.SetPrecision(item, format.decimals);
  } else {
    items.SetMinIntegerValue(item, static_cast<std::int32_t>(format.min));
    items.SetMaxIntegerValue(item, static_cast<std::int32_t>(format.max));
  }
}

// One row: the item, then its value, units, range, precision, procedure, text and
// visibility. Popup lists get their value once they are filled.
void CreateWarpItem(DialogRef dialog, const ItemRow& row, const WarpParams& params) {
  const AdmItemSuite& items = *shell::admItemSuite();
  const ItemRef item =
      shell::admDialogSuite()->CreateItem(dialog, row.id, row.type, &row.rect, nullptr, nullptr);
  if (!item) return;
  const bool valueLast = row.spin && row.spin->valueLast;
  if (!valueLast && row.value.kind != ValueKind::PopupEntry)
    WriteItemValue(item, row.value, params);
  if (row.spin) ApplySpinFormat(item, *row.spin);
  if (valueLast) WriteItemValue(item, row.value, params);
  if (row.notify) items.SetNotifyProc(item, row.notify);
  if (row.track) items.SetTrackProc(item, row.track);
  if (row.text) items.SetText(item, row.text);
  if (!row.shown) items.Show(item, 0);
}

// The row's entries, each with its index as ID, and then the record's entry selected.
void FillPopup(DialogRef dialog, std::int32_t id, const WarpParams& params) {
  const ItemRow* row = FindWarpItemRow(id);
  const ItemRef item = ItemOf(dialog, id);
  const ListRef list = shell::admItemSuite()->GetList(item);
  const AdmEntrySuite& entries = *shell::admEntrySuite();
  for (std::size_t i = 0; i < row->entries.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    const EntryRef entry = shell::admListSuite()->InsertEntry(list, index);
    entries.SetText(entry, row->entries[i]);
    entries.SetID(entry, index);
  }
  WriteItemValue(item, row->value, params);
}

}  // namespace

// OK (item 1) stays enabled: the dialog must be able to end with item 1 when the user
// accepts it, which Get Parameters and OnWarpOk rely on.
Status API_CALL SetUpWarpDialog(DialogRef dialog) noexcept {
  const auto* params = static_cast<const WarpParams*>(shell::admDialogSuite()->GetUserData(dialog));
  if (!params) return kStatusOk;
  shell::RestoreWindow(dialog, *params, kDialogWidth, kDialogHeight);

  for (const ItemRow& row : WarpItemRows()) CreateWarpItem(dialog, row, *params);
  FillPopup(dialog, kStylePopup, *params);
  FillPopup(dialog, kPresetPopup, *params);

  // Its status is ignored: without a list, the next pass collects again.
  CollectWarpTargets();

  RefreshWarpPage(dialog, *params);
  shell::admItemSuite()->SendNotify(ItemOf(dialog, kRepeatEdit), kUserChangedNotifier);
  return kStatusOk;
}

}  // namespace warp
