/*
 * Builds the dialog from the item table. Each row's item is created with its toolkit type and then
 * gets its range and value, its procedure and its text; it is hidden when it belongs to pages 2 to
 * 5. FillPopups looks up the created items, so it must follow CreateDialogItems. It fills each
 * popup's list and selects the entry at its field's value.
 */
#include "shape/dialog_setup.h"

#include <cstdint>

#include "shape/dialog_handlers.h"
#include "shape/dialog_items.h"
#include "shape/dialog_pages.h"
#include "shape/dialog_record.h"
#include "shape/dialog_values.h"
#include "shape/presets.h"
#include "shape/tracking_buttons.h"
#include "shape/variation_buttons.h"
#include "shell/item_values.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

constexpr std::int32_t kDecimals = 2;

// The final return covers a kind value outside the enum.
const char* TypeName(ItemKind kind) {
  switch (kind) {
    case ItemKind::kRealSpin:
    case ItemKind::kWholeSpin:
      return kItemSpinEdit;
    case ItemKind::kLabel:
      return kItemTextStatic;
    case ItemKind::kPopup:
      return kItemPopupList;
    case ItemKind::kButton:
      return kItemTextPushButton;
    case ItemKind::kCheck:
      return kItemTextCheckBox;
    case ItemKind::kPicture:
      return kItemPicturePushButton;
  }
  return kItemTextStatic;
}

// kValueTrack gets no notify procedure here because SetHandler gives it a track procedure instead;
// kNone keeps the toolkit's default.
NotifyProc NotifyProcOf(Handler handler) {
  switch (handler) {
    case Handler::kCommon:
      return OnValueChanged;
    case Handler::kZoom:
      return OnZoomChanged;
    case Handler::kOk:
      return OnOk;
    case Handler::kPreset:
      return OnPresetChosen;
    case Handler::kTumble:
      return OnTumble;
    case Handler::kVariation:
      return OnTweakJitterBoost;
    case Handler::kPageSwitch:
      return OnPageChosen;
    case Handler::kNone:
    case Handler::kValueTrack:
      return nullptr;
  }
  return nullptr;
}

// Units, range, precision and value of a spin edit, or the state of a check box, in the order
// in which the item gets them.
void SetValueAndRange(ItemRef item, const ItemRow& row, const ShapeParams& params) {
  const AdmItemSuite& items = *shell::admItemSuite();
  switch (row.kind) {
    case ItemKind::kRealSpin:
      // kValueFirst rows write the value before the range, units and precision; the other rows
      // write it last.
      if (row.order == SpinOrder::kValueFirst) {
        WriteItemValue(item, row, params);
        items.SetMinFloatValue(item, row.min);
        items.SetMaxFloatValue(item, row.max);
        items.SetUnits(item, kUnitsNone);
        items.SetPrecision(item, kDecimals);
      } else {
        items.SetUnits(item, kUnitsNone);
        items.SetMinFloatValue(item, row.min);
        items.SetMaxFloatValue(item, row.max);
        items.SetPrecision(item, kDecimals);
        WriteItemValue(item, row, params);
      }
      break;
    case ItemKind::kWholeSpin:
      items.SetUnits(item, kUnitsNone);
      // The float range is cut toward zero, so a max of 9.9 becomes 9.
      items.SetMinIntegerValue(item, static_cast<std::int32_t>(row.min));
      items.SetMaxIntegerValue(item, static_cast<std::int32_t>(row.max));
      WriteItemValue(item, row, params);
      break;
    // A check box gets only its state; popups get their selection in FillPopups.
    case ItemKind::kCheck:
      WriteItemValue(item, row, params);
      break;
    case ItemKind::kLabel:
    case ItemKind::kPopup:
    case ItemKind::kButton:
    case ItemKind::kPicture:
      break;
  }
}

void SetHandler(ItemRef item, Handler handler) {
  if (handler == Handler::kValueTrack) {
    shell::admItemSuite()->SetTrackProc(item, OnValueButtonTrack);
  } else if (const NotifyProc proc = NotifyProcOf(handler)) {
    shell::admItemSuite()->SetNotifyProc(item, proc);
  }
}

}  // namespace

void CreateDialogItems(DialogRef dialog, const ShapeParams& params) {
  for (const ItemRow& row : DialogItems()) {
    const ItemRef item = shell::admDialogSuite()->CreateItem(dialog, row.id, TypeName(row.kind),
                                                             &row.rect, nullptr, nullptr);
    SetValueAndRange(item, row, params);
    SetHandler(item, row.handler);
    if (row.text) shell::admItemSuite()->SetText(item, row.text);
    // Page 1 items and items of no page stay visible, so the dialog opens on page 1 whatever
    // `currentPage` holds, until the page is refreshed.
    if (PageOf(row.id) > 1) shell::admItemSuite()->Show(item, 0);
  }
}

void FillPopups(DialogRef dialog, const ShapeParams& params) {
  for (const PopupRow& popup : DialogPopups()) {
    const ItemRef item = ItemOf(dialog, popup.id);
    const ListRef list = shell::admItemSuite()->GetList(item);
    // These popups get OnValueChanged here rather than at creation, and before any entry is
    // inserted.
    if (popup.commonNotifyWhenFilled) shell::admItemSuite()->SetNotifyProc(item, OnValueChanged);
    for (std::size_t i = 0; i < popup.entries.size(); ++i) {
      const auto id = static_cast<std::int32_t>(i);
      // Entry i is inserted at position i and gets ID i, so the third entry has ID 2.
      const EntryRef entry = shell::admListSuite()->InsertEntry(list, id);
      shell::admEntrySuite()->SetText(entry, popup.entries[i]);
      shell::admEntrySuite()->SetID(entry, id);
    }
    // Selects by position the entry at the field's value, so 2 selects the third entry. Each popup
    // ID needs a row with a `whole` field, because that row is dereferenced without a check.
    shell::SelectEntryAt(list, params.*FindItemRow(popup.id)->whole);
  }
}

}  // namespace shape
