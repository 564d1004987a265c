/*
 * Moves values between the dialog's items and the ShapeParams record through each row's member
 * pointers, and each row's Sync decides which pass touches it. ReadDialog takes the kEveryWrite
 * and kFullWrite rows, and ReadPreview takes only the Preview row. WriteDialog writes the
 * non-popup rows in table order and, in the full form only, writes the four popups last in a fixed
 * order. UpdateEnabling enables or disables items from conditions of the record and from the
 * placement mode.
 */
#include "shape/dialog_values.h"

#include <cstdint>
#include <span>

#include "shape/dialog_record.h"
#include "shell/item_values.h"
#include "shell/suite_slots.h"

namespace shape {

namespace {

using P = ShapeParams;

// The full form of WriteDialog ends with the popups, in this order.
constexpr std::int32_t kPopupsLastWritten[] = {53, 54, 24, 49};

// These are the rows ReadDialog reads; the Preview row is read only by ReadPreview.
bool IsReadBack(Sync sync) { return sync == Sync::kEveryWrite || sync == Sync::kFullWrite; }

// Every row of the table is visited, and `wanted` picks the rows to read by their Sync.
void ReadRows(DialogRef dialog, ShapeParams& params, bool (*wanted)(Sync)) {
  for (const ItemRow& row : DialogItems())
    if (wanted(row.sync)) ReadItemValue(ItemOf(dialog, row.id), row, params);
}

// An item that depends on a condition of the record. Rows are applied in order.
struct Dependency {
  bool (*holds)(const P& params);
  // An item is enabled when `holds` equals this flag. With linkCoreRadii set, holds is true and
  // the flag is false, so items 17 to 19 are disabled.
  bool enabledWhenHolds;
  std::span<const std::int32_t> items;
};

constexpr std::int32_t kOuterTargetPopup[] = {53};
constexpr std::int32_t kCoreTargetPopup[] = {54};
constexpr std::int32_t kShadowOptions[] = {156, 157, 159, 158};
constexpr std::int32_t kSketchOptions[] = {47, 46, 49, 154, 155};
constexpr std::int32_t kLinkedCoreRadii[] = {17, 18, 19};
constexpr std::int32_t kLinkedOuterRadii[] = {21, 22, 23};
constexpr std::int32_t kLinkedCoreDirections[] = {31, 32, 33, 34, 35, 36, 37};
constexpr std::int32_t kLinkedOuterDirections[] = {39, 40, 41, 42, 43, 44, 45};

// An interpolation amount of exactly 0 disables its target popup.
constexpr Dependency kDependencies[] = {
    {[](const P& p) { return p.outerInterpolation != 0.0f; }, true, kOuterTargetPopup},
    {[](const P& p) { return p.coreInterpolation != 0.0f; }, true, kCoreTargetPopup},
    {[](const P& p) { return p.dropShadow != 0; }, true, kShadowOptions},
    {[](const P& p) { return p.sketchRepeats != 0; }, true, kSketchOptions},
    {[](const P& p) { return p.linkCoreRadii != 0; }, false, kLinkedCoreRadii},
    {[](const P& p) { return p.linkOuterRadii != 0; }, false, kLinkedOuterRadii},
    {[](const P& p) { return p.linkCoreDirections != 0; }, false, kLinkedCoreDirections},
    {[](const P& p) { return p.linkOuterDirections != 0; }, false, kLinkedOuterDirections},
};

// Which of the centre items (6 and 7) each placement mode uses; other modes change neither.
constexpr std::int32_t kCentreX = 6;
constexpr std::int32_t kCentreY = 7;
struct CentreUse {
  bool x, y;
};
// Indexed by `placementMode`: mode 4 enables item 7 and disables item 6.
constexpr CentreUse kCentreUseByPlacement[] = {
    {true, true},    // at the entered centre
    {false, false},  // at the centre of the document
    {false, false},  // anywhere in the document
    {false, false},  // bottom left corner
    {false, true},   // random horizontally, at the entered height
    {true, false},   // random vertically, at the entered horizontal position
    {false, false},  // any document corner
    {false, false},  // as a frame
};

}  // namespace

namespace {

// Labels, buttons and pictures carry no value and map to None.
shell::ItemValue ValueOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::kRealSpin:
      return shell::ItemValue::Real;
    case ItemKind::kWholeSpin:
      return shell::ItemValue::Integer;
    case ItemKind::kCheck:
      return shell::ItemValue::Boolean;
    case ItemKind::kPopup:
      return shell::ItemValue::PopupEntry;
    default:
      return shell::ItemValue::None;
  }
}

}  // namespace

void ReadItemValue(ItemRef item, const ItemRow& row, ShapeParams& params) {
  // A row with no real field or no whole field passes a null pointer for that field.
  shell::ReadItemValue(item, ValueOf(row.kind),
                       {row.real ? &(params.*row.real) : nullptr,
                        row.whole ? &(params.*row.whole) : nullptr});
}

void WriteItemValue(ItemRef item, const ItemRow& row, const ShapeParams& params) {
  // A missing field is written as 0 or 0.0f.
  shell::WriteItemValue(item, ValueOf(row.kind), row.real ? params.*row.real : 0.0f,
                        row.whole ? params.*row.whole : 0);
}

void ReadDialog(DialogRef dialog, ShapeParams& params) { ReadRows(dialog, params, IsReadBack); }

void ReadPreview(DialogRef dialog, ShapeParams& params) {
  ReadRows(dialog, params, [](Sync sync) { return sync == Sync::kPreview; });
}

void WriteDialog(DialogRef dialog, const ShapeParams& params, WriteForm form) {
  const bool full = form == WriteForm::kFull;
  for (const ItemRow& row : DialogItems()) {
    const bool written = row.sync == Sync::kPreview || row.sync == Sync::kEveryWrite ||
                         (full && row.sync == Sync::kFullWrite);
    // Popups are skipped here whatever their Sync, so the short form writes no popup.
    if (written && row.kind != ItemKind::kPopup)
      WriteItemValue(ItemOf(dialog, row.id), row, params);
  }
  if (!full) return;
  for (const std::int32_t id : kPopupsLastWritten)
    WriteItemValue(ItemOf(dialog, id), *FindItemRow(id), params);
}

void UpdateEnabling(DialogRef dialog, const ShapeParams& params) {
  const AdmItemSuite& items = *shell::admItemSuite();
  for (const Dependency& dependency : kDependencies) {
    const bool enabled = dependency.holds(params) == dependency.enabledWhenHolds;
    for (const std::int32_t id : dependency.items) items.Enable(ItemOf(dialog, id), enabled);
  }
  const std::int32_t mode = params.placementMode;
  // A mode outside 0 to 7 leaves items 6 and 7 in their previous state.
  if (mode < 0 || mode >= static_cast<std::int32_t>(std::size(kCentreUseByPlacement))) return;
  items.Enable(ItemOf(dialog, kCentreX), kCentreUseByPlacement[mode].x);
  items.Enable(ItemOf(dialog, kCentreY), kCentreUseByPlacement[mode].y);
}

}  // namespace shape
